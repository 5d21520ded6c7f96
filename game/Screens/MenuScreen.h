#pragma once

#include "engine/runtime/Scenes.h"
#include "game/GameContext.h"

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvane {

[[nodiscard]] inline engine::SceneOptions crossFade(engine::Milliseconds time)
{
    return {.effect = engine::Effect::crossFade, .time = time};
}

/// The object with another reference point, ready to be placed by it.
template <std::derived_from<engine::DisplayObject> T>
[[nodiscard]] std::unique_ptr<T> anchored(std::unique_ptr<T> object, engine::ReferencePoint point)
{
    object->setReferencePoint(point);
    return object;
}

/// The shape of every screen and overlay but the fight. It holds the back key for as long as it is
/// shown and not covered, keeps its coin plate up to date, and builds the parts that they share.
///
/// A screen builds its view in its constructor, background first.
class MenuScreen : public engine::Scene {
public:
    // An override calls the hook that it hides.
    void enter() override;
    void exit() override;
    void overlayBegan(std::string_view name) override;
    void overlayEnded(std::string_view name) override;

protected:
    explicit MenuScreen(const GameContext& context) : context_{context} {}

    [[nodiscard]] const GameContext& context() const { return context_; }
    [[nodiscard]] ZQ& zq() const { return context_.zq; }
    [[nodiscard]] GameState& gameState() const { return context_.gameState; }
    [[nodiscard]] const ZQStyle& style() const { return zq().style; }
    [[nodiscard]] const ZQScreenDimensions& screen() const { return zq().screen; }
    [[nodiscard]] engine::Scenes& scenes() const { return context_.engine.scenes; }

    /// What BACK and the back key do.
    virtual void backButtonEvent() {}
    virtual void claimBackKey();
    virtual void releaseBackKey();

    /// From now until the screen is hidden.
    void keepWhileShown(engine::Subscription subscription);
    template <typename Notification>
    void registerWhileShown(ZQCallback<Notification> callback)
    {
        keepWhileShown(zq().notification.register_<Notification>(lifetime(), std::move(callback)));
    }

    void playClick(std::string_view sound = kSFXButtonSound1) const { zq().audio.playSound(sound); }
    /// With coins or through the store, which is also offered when the coins are short.
    void buyButtonEvent(const ZQProduct* product, bool viaStore) const;
    /// Raises a shield that keeps every further touch from the controls.
    void disableUI();
    /// Raises the shield and hides this overlay.
    void close(engine::SceneOptions options = {});

    // The shared parts, each at its usual place.

    engine::DisplayObject& addBackground(int backgroundStyle = 1);
    /// A background that keeps all touches from what lies below.
    void addBackdrop(int backgroundStyle = 1) { addBackground(backgroundStyle).consumeTouches(); }
    void addFrame();
    void addHeader(std::string_view label);
    void addBackButton();
    void addCoinHolder();
    engine::Button& addButton(const ZQButtonOptions& options) { return insert(style().newButton(options)); }
    /// Takes a scroll view that spans the screen, and stretches its window over a tall screen's margins.
    engine::ScrollView& addScrollView(std::unique_ptr<engine::ScrollView> scrollView);

    /// Where the header and the plates beside it stand.
    [[nodiscard]] double topRowY() const { return screen().screenTop + 23; }

private:
    void showCoins();

    GameContext context_;
    ZQHolder* holder_ = nullptr;
    engine::DisplayObject* touchSwallower_ = nullptr;
    std::vector<engine::Subscription> whileShown_;
};

} // namespace kelvane

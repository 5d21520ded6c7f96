#pragma once

#include "engine/core/Time.h"
#include "engine/display/Group.h"
#include "engine/runtime/Tweens.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Rect;
class Stage;
class Timers;

/// One screen or overlay. It is built anew for every visit and purged afterwards, so its
/// constructor is "create" and its destructor "destroy". It overrides only the hooks it needs.
class Scene : public Group {
public:
    /// Before the effect that brings it in.
    virtual void willEnter() {}
    /// After that effect: the scene is shown.
    virtual void enter() {}
    /// Before the effect that takes it away: the scene is hidden.
    virtual void exit() {}
    /// After that effect.
    virtual void didExit() {}
    /// An overlay has been built above this scene and is about to come in.
    virtual void overlayBegan(std::string_view /*name*/) {}
    /// That overlay is gone.
    virtual void overlayEnded(std::string_view /*name*/) {}
};

enum class Effect { none, crossFade };

struct SceneOptions {
    Effect effect = Effect::none;
    Milliseconds time{500}; ///< Ignored without an effect.
    std::any params;        ///< For the factory of the scene that comes.
};

/// Shows one scene at a time, and at most one modal overlay above it.
///
/// Requests are queued, and carried out in order as soon as the current dispatch is over; one that
/// comes during a scene change waits for its end. Each cancels the touches under way, and touches
/// are swallowed during an effect.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const std::any& params)>;

    Scenes(Stage& stage, Group& layer, const Bounds& screen, Tweens& tweens, const Timers& timers);

    /// Says how the scene of this name is built. Asking for a name without a factory is an `Error`.
    void define(std::string_view name, Factory factory);

    /// Hides an open overlay; then the old scene exits, the new one is built and enters, and the
    /// old one is purged.
    void gotoScene(std::string_view name, SceneOptions options = {});
    /// Hides an open overlay first.
    void showOverlay(std::string_view name, SceneOptions options = {});
    /// Does nothing when no overlay is open.
    void hideOverlay(SceneOptions options = {});

    /// Null, and an empty name, when there is none.
    [[nodiscard]] Scene* scene() const { return scene_.view; }
    [[nodiscard]] Scene* overlay() const { return overlay_.view; }
    [[nodiscard]] const std::string& sceneName() const { return scene_.name; }
    [[nodiscard]] const std::string& overlayName() const { return overlay_.name; }
    /// Whether an effect is running or a request is waiting.
    [[nodiscard]] bool isChanging() const { return effect_ || !requests_.empty(); }

private:
    friend class Engine;

    enum class Change { gotoScene, showOverlay, hideOverlay };

    struct Request {
        Change change;
        std::string name;
        SceneOptions options;
    };

    struct Shown {
        std::string name;
        Scene* view = nullptr;
    };

    struct RunningEffect {
        Change change;
        Tween tween;
        std::function<void()> finish;
    };

    void enqueue(Change change, std::string_view name, SceneOptions options);
    void carryOutRequests();
    void clear();
    void changeScene(const Request& request);
    void openOverlay(const Request& request);
    void closeOverlay(const SceneOptions& options);
    [[nodiscard]] Shown build(const Request& request, Group& layer);
    void runEffect(Change change, Scene& view, const SceneOptions& options, std::function<void()> finish);
    void finishEffect();

    Stage& stage_;
    Tweens& tweens_;
    const Timers& timers_;
    Group& sceneLayer_;
    Rect& modalShield_;
    Group& overlayLayer_;
    Rect& effectShield_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::deque<Request> requests_;
    Shown scene_;
    Shown overlay_;
    std::optional<RunningEffect> effect_;
};

} // namespace engine

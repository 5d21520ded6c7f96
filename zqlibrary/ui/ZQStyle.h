#pragma once

#include "engine/core/Error.h"
#include "engine/widgets/ScrollView.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"
#include "zqlibrary/ui/ZQHeader.h"
#include "zqlibrary/ui/ZQHolder.h"
#include "zqlibrary/ui/ZQLevelBar.h"
#include "zqlibrary/ui/ZQPageMarker.h"
#include "zqlibrary/ui/ZQStyleOptions.h"
#include "zqlibrary/ui/ZQTiledImage.h"

#include <memory>
#include <string_view>

namespace engine {
class Resources;
}

namespace zq {

/// The factory of styled display objects. A screen names each look by its number in the game's
/// style tables, and so repeats no font, colour or image.
///
///     insert(style.newHeader({.style = 1, .label = "SHOP", .position = {240, 23}}));
///     insert(style.newButton({.id = "btNext", .label = "NEXT", .onRelease = [this] { next(); }}));
///
/// A number that the tables lack, or an image that cannot be found, is an `engine::Error`.
class ZQStyle {
public:
    /// What the things that it makes are moved and sounded by.
    struct Motion {
        ZQTimer& timer;
        ZQTransition& transition;
        ZQTransitionImproved& transitionImproved;
        ZQAudio& audio;
    };

    ZQStyle(engine::Engine& engine, const ZQUtil& util, Motion motion, ZQStyleConfig config);

    [[nodiscard]] const ZQStyleConfig& config() const { return config_; }

    // Texts and images.

    [[nodiscard]] std::unique_ptr<engine::Text> newText(const ZQTextOptions& options) const;
    /// Null for a descriptor that names nothing, or a file without a size.
    [[nodiscard]] std::unique_ptr<engine::DisplayObject> newImage(const ZQImageDescriptor& image) const;
    [[nodiscard]] std::unique_ptr<ZQTiledImage> newTiledImage(const ZQTiledImageOptions& options) const;
    [[nodiscard]] std::unique_ptr<ZQTiledSprite> newTiledSprite(const ZQTiledSpriteOptions& options) const;
    /// Large enough to cover the screen. Null for a descriptor that names nothing.
    [[nodiscard]] std::unique_ptr<engine::DisplayObject>
    newBackgroundImage(const ZQImageDescriptor& image) const;

    // Backgrounds, frames and boxes.

    /// The caller places it. Null for a style that has no usable form.
    [[nodiscard]] std::unique_ptr<engine::DisplayObject>
    newBackground(const ZQBackgroundOptions& options = {}) const;
    [[nodiscard]] std::unique_ptr<engine::Group> newBorder(const ZQBorderOptions& options = {}) const;
    /// A fill under a frame. What is added to it later is placed from its centre.
    [[nodiscard]] std::unique_ptr<engine::Group> newBox(const ZQBoxOptions& options = {}) const;

    // Buttons. They play no sound of their own.

    [[nodiscard]] engine::Button::Options
    getButtonParamsForStyle(const ZQStyleRef<ZQButtonStyle>& style) const;
    [[nodiscard]] std::unique_ptr<engine::Button> newButton(const ZQButtonOptions& options) const;
    [[nodiscard]] std::unique_ptr<ZQStateButton> newStateButton(const ZQStateButtonOptions& options) const;

    // Things that show a value.

    [[nodiscard]] std::unique_ptr<ZQHeader> newHeader(const ZQHeaderOptions& options) const;
    [[nodiscard]] std::unique_ptr<ZQHolder> newHolder(const ZQHolderOptions& options) const;
    [[nodiscard]] std::unique_ptr<ZQLevelBar> newLevelBar(const ZQLevelBarOptions& options = {}) const;
    [[nodiscard]] std::unique_ptr<ZQPageMarker> newPageMarker(const ZQPageMarkerOptions& options) const;

    // Lists.

    [[nodiscard]] std::unique_ptr<engine::ScrollView>
    newScrollView(const ZQScrollViewOptions& options = {}) const;
    /// A carousel of cards.
    [[nodiscard]] std::unique_ptr<ZQScrollList> newTableView(const ZQTableViewOptions& options) const;
    [[nodiscard]] ZQCellStyle getCellStyle(const ZQStyleRef<ZQCellStyle>& style) const;

private:
    /// The record that a reference names. When there is none, the program stops with `error`.
    template <typename Style>
    [[nodiscard]] static const Style& resolve(const ZQStyleRef<Style>& style, const ZQStyleList<Style>& list,
                                              std::string_view error)
    {
        if (const auto* record = std::get_if<Style>(&style))
            return *record;
        const auto found = list.find(std::get<int>(style));
        engine::require(found != list.end(), error);
        return found->second;
    }

    [[nodiscard]] std::unique_ptr<engine::DisplayObject> newRequiredImage(const ZQImageDescriptor& image,
                                                                          std::string_view problem) const;
    [[nodiscard]] std::optional<engine::Mask> maskFrom(const std::optional<std::string>& file) const;
    [[nodiscard]] engine::Size sizeOrScreen(std::optional<double> width, std::optional<double> height) const;
    [[nodiscard]] engine::Button::Options buttonParams(const ZQButtonOptions& options) const;

    engine::EventBus& bus_;
    const engine::Resources& resources_;
    ZQScreenDimensions screen_;
    const ZQUtil& util_;
    Motion motion_;
    ZQStyleConfig config_;
};

} // namespace zq

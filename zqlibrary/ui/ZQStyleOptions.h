#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "zqlibrary/foundation/ZQCallback.h"
#include "zqlibrary/ui/ZQCaption.h"
#include "zqlibrary/ui/ZQScrollList.h"
#include "zqlibrary/ui/ZQStateButton.h"
#include "zqlibrary/ui/ZQStyleRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace zq {

/// A point that may be left out, and that can be written as `{x, y}`. The origin is `{0, 0}`.
struct ZQPosition : std::optional<engine::Point> {
    ZQPosition() = default;
    ZQPosition(engine::Point point) : optional{point} {}
    ZQPosition(double x, double y) : optional{engine::Point{x, y}} {}
};

/// What a button calls. It takes the button's event, or nothing.
using ZQButtonCallback = ZQCallback<engine::Button::Event>;

// What the members of `ZQStyle` take. Unless noted, a position that is left out is the centre of
// the screen, and a width or height that is left out is the visible screen's.

struct ZQTextOptions {
    ZQStyleRef<ZQTextStyle> style = 1;
    ZQCaption label;
    engine::Point position;
    /// With either, the text wraps in a box, whose other measure is 0 when it is left out.
    std::optional<double> width;
    std::optional<double> height;
    engine::TextAlign align = engine::TextAlign::left;
};

/// With a width and a height the tiles make a block, with one of them a line.
struct ZQTiledImageOptions {
    ZQImageDescriptor image;
    double tileOffsetX = 0;
    double tileOffsetY = 0;
    double width = 0;
    double height = 0;
};

struct ZQTiledSpriteOptions {
    std::string sequenceName;
    std::vector<engine::SpriteSequence> sequenceData;
    engine::ImageSheet imageSheet;
    double tileOffsetX = 0;
    double tileOffsetY = 0;
    double width = 0;
    double height = 0;
};

struct ZQBackgroundOptions {
    ZQStyleRef<ZQBackgroundStyle> style = 1;
    std::optional<double> width; ///< The style's when left out.
    std::optional<double> height;
};

template <typename Style>
struct ZQPanelOptions {
    ZQStyleRef<Style> style = 1;
    ZQPosition position;
    std::optional<double> width;
    std::optional<double> height;
};

using ZQBorderOptions = ZQPanelOptions<ZQBorderStyle>;
using ZQBoxOptions = ZQPanelOptions<ZQBoxStyle>;

struct ZQButtonOptions {
    std::string id = "bt";
    ZQStyleRef<ZQButtonStyle> style = 1;
    ZQCaption label;
    ZQButtonCallback onPress;
    ZQButtonCallback onRelease;
    ZQButtonCallback onDrag;
    ZQPosition position;
};

/// `.states = {{true, {.style = 3, .label = "ON"}}, {false, {.style = 4, .label = "OFF"}}}`
struct ZQStateButtonOptions {
    struct State {
        std::optional<ZQStateButton::Value> state;
        ZQButtonOptions button; ///< Its position plays no part.
    };

    std::vector<State> states;
    ZQStateButton::Selector initialState = 1;
    engine::Point position;
};

struct ZQHeaderOptions {
    ZQStyleRef<ZQHeaderStyle> style = ZQHeaderStyle{}; ///< Must be given.
    ZQCaption label;
    ZQPosition position; ///< The middle of the screen's top edge when left out.
};

struct ZQHolderOptions {
    ZQStyleRef<ZQHolderStyle> style = 1;
    ZQCaption label;
    ZQPosition position; ///< The screen's top right corner when left out.
};

struct ZQScrollViewOptions {
    ZQStyleRef<ZQScrollViewStyle> style = 1;
    std::optional<double> top; ///< The screen's edge when left out.
    std::optional<double> left;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<engine::Size> scrollSize; ///< Of the content; as far as it reaches when left out.
};

struct ZQTableViewOptions {
    ZQStyleRef<ZQTableViewStyle> style = 1;
    int numItems = 0;
    ZQScrollList::ItemCallback itemCallback;
    int initialFocus = 1;
    bool disableFocus = false; ///< Chooses free mode.
    ZQPosition position;       ///< The focus point.
};

struct ZQLevelBarOptions {
    ZQStyleRef<ZQLevelBarStyle> style = 1;
    int initialLevel = 1;
    double initialPercent = 0;
    ZQPosition position;
    double xOffset = 5; ///< From the text's right end to the bar's left end.
    double yOffset = -3;
    double minX = 0; ///< Where the fill stands at 0 percent, from the bar's centre.
    double maxX = 0; ///< The same at 100 percent.
};

struct ZQPageMarkerOptions {
    ZQStyleRef<ZQPageMarkerStyle> style = 1;
    int pageNumber = 0;  ///< How many pages there are.
    ZQPosition position; ///< The middle of the screen's bottom edge when left out.
    double xOffset = 10; ///< From mark to mark.
    double yOffset = 0;
};

} // namespace zq

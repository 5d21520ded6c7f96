#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/widgets/Button.h"
#include "zqlibrary/ui/ZQAxis.h"
#include "zqlibrary/ui/ZQHolder.h"
#include "zqlibrary/ui/ZQImageDescriptor.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zq {

/// Names a look: its number in the list of its kind, or a record written in place.
template <typename Style>
using ZQStyleRef = std::variant<int, Style>;

/// The looks of one kind, by number.
template <typename Style>
using ZQStyleList = std::map<int, Style>;

struct ZQTextStyle {
    std::string font;
    double size = 0;
    engine::Color color;
};

/// Tiles if it is `tiled`, else an image that covers the screen, else a rectangle of a colour.
struct ZQBackgroundStyle {
    bool tiled = false;
    std::optional<ZQImageDescriptor> image;
    double tileOffsetX = 0; ///< Added to each step from tile to tile; below 0 they overlap.
    double tileOffsetY = 0;
    std::optional<engine::Color> color;
    std::optional<double> width;
    std::optional<double> height;
};

/// One edge of a frame. The top and the bottom read the horizontal fields, the others the vertical.
struct ZQBorderSide {
    ZQImageDescriptor image;
    bool tiled = false; ///< Repeats the image, which is otherwise stretched.
    double tileOffsetX = 0;
    double tileOffsetY = 0;
    double insetLeft = 0;
    double insetRight = 0;
    double insetTop = 0;
    double insetBottom = 0;
    std::optional<double> width; ///< A fixed length, in place of what the insets leave.
    std::optional<double> height;
};

/// One corner of a frame, moved inwards by the insets of its two outer edges.
struct ZQBorderCorner {
    ZQImageDescriptor image;
    double insetLeft = 0;
    double insetRight = 0;
    double insetTop = 0;
    double insetBottom = 0;
};

struct ZQBorderStyle {
    std::optional<ZQBorderSide> topBorder;
    std::optional<ZQBorderSide> rightBorder;
    std::optional<ZQBorderSide> bottomBorder;
    std::optional<ZQBorderSide> leftBorder;
    std::optional<ZQBorderCorner> topLeftCorner;
    std::optional<ZQBorderCorner> topRightCorner;
    std::optional<ZQBorderCorner> bottomRightCorner;
    std::optional<ZQBorderCorner> bottomLeftCorner;
};

struct ZQBoxStyle {
    struct Inset {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    std::optional<engine::Color> color; ///< The fill, unless there is a background.
    std::optional<ZQStyleRef<ZQBackgroundStyle>> background;
    Inset inset; ///< How much smaller than the box the fill is. It stays centred.
    ZQStyleRef<ZQBorderStyle> border = 1;
};

/// A button is as large as its `defaultImage`.
struct ZQButtonStyle {
    std::string imageSheet;
    std::string sheetInfo;
    std::string defaultImage;
    std::string overImage;
    std::string font;
    double fontSize = 14;
    engine::Button::LabelColor labelColor;
    double xOffset = 0; ///< Of the label, from the centre.
    double yOffset = 0;
    bool emboss = false;
};

struct ZQHeaderStyle {
    ZQImageDescriptor image;
    ZQStyleRef<ZQTextStyle> text = 1;
    double xOffset = 0; ///< Of the title, from the bar's centre.
    double yOffset = 0;
};

struct ZQHolderStyle {
    ZQImageDescriptor image;
    ZQStyleRef<ZQTextStyle> text = 1;
    double xOffset = 0; ///< Of the value's reference point, from the plate's centre.
    double yOffset = 0;
    engine::ReferencePoint referencePoint = engine::ReferencePoint::center;
    ZQHolderFit fit; ///< By default a value is shown as it comes, however wide.
};

struct ZQScrollViewStyle {
    bool hideBackground = false;
    std::optional<std::string> maskFile;
    engine::Color bgColor = engine::kWhite;
};

struct ZQTableViewStyle {
    ZQAxis orientation = ZQAxis::horizontal;
    std::optional<std::string> mask;  ///< The file of the window. Without one the whole screen is it.
    double xOffset = 0;               ///< The gap between the cards of a row.
    double yOffset = 0;               ///< The same for a column.
    std::optional<double> leftBorder; ///< How far in the ends of a free row may come.
    std::optional<double> rightBorder;
    std::optional<double> topBorder; ///< The same for a free column.
    std::optional<double> bottomBorder;
};

/// The look of a carousel's card.
struct ZQCellStyle {
    int boxStyle = 1;
    int titleStyle = 1;
    int descriptionStyle = 1;
    int buyCoinsButtonStyle = 1;
    int buyIAPButtonStyle = 1;
    int amountHolderStyle = 1;
    int checkboxStyle1 = 1; ///< Unticked.
    int checkboxStyle2 = 1; ///< Ticked.
    int useButtonDefaultStyle = 1;
    int useButtonSelectedStyle = 1;
    int useButtonDisabledStyle = 1;
};

struct ZQPageMarkerStyle {
    ZQImageDescriptor defaultImage; ///< The mark of every page.
    ZQImageDescriptor overImage;    ///< The mark of the current one.
};

struct ZQLevelBarStyle {
    ZQStyleRef<ZQTextStyle> text = 1;
    ZQImageDescriptor background;
    ZQImageDescriptor fill;
    std::string mask; ///< The file of the window on the fill.
};

/// All of a game's looks, by kind.
struct ZQStyleConfig {
    ZQStyleList<ZQTextStyle> text;
    ZQStyleList<ZQBackgroundStyle> background;
    ZQStyleList<ZQBorderStyle> border;
    ZQStyleList<ZQHeaderStyle> header;
    ZQStyleList<ZQScrollViewStyle> scrollView;
    ZQStyleList<ZQButtonStyle> buttons;
    ZQStyleList<ZQBoxStyle> box;
    ZQStyleList<ZQTableViewStyle> tableView;
    ZQStyleList<ZQCellStyle> cell;
    ZQStyleList<ZQPageMarkerStyle> pageMarker;
    ZQStyleList<ZQHolderStyle> holder;
    ZQStyleList<ZQLevelBarStyle> levelBar;
    ZQImageDescriptor gameTitle;
    std::vector<ZQImageDescriptor> logo;
};

} // namespace zq

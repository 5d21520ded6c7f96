// The factory's backgrounds, frames and boxes.

#include "zqlibrary/ui/ZQBuildOrFail.h"
#include "zqlibrary/ui/ZQStyle.h"

#include <array>

namespace zq {

using engine::Size;

namespace {

// Shared by the sides and the corners, so the message does not tell which piece was at fault.
constexpr std::string_view kNoBorderImage = "ERROR : ZQStyle : newBorder - cant find border image";

/// Where along an axis something lies in a frame. The values are directions from the centre.
enum class Edge { start = -1, none = 0, end = 1 };

// Ties a field of the style to its place in the frame, so that one loop in `newBorder` can build
// all the sides.
struct SidePlace {
    std::optional<ZQBorderSide> ZQBorderStyle::*side;
    ZQAxis axis; ///< Along which it runs.
    Edge edge;   ///< On the other axis.
};

// A corner lies against two edges and so names both. A side names one, and its place along its own
// axis follows from its insets.
struct CornerPlace {
    std::optional<ZQBorderCorner> ZQBorderStyle::*corner;
    Edge horizontal;
    Edge vertical;
};

// Both in drawing order.
constexpr std::array kSides{
    SidePlace{&ZQBorderStyle::topBorder, ZQAxis::horizontal, Edge::start},
    SidePlace{&ZQBorderStyle::bottomBorder, ZQAxis::horizontal, Edge::end},
    SidePlace{&ZQBorderStyle::leftBorder, ZQAxis::vertical, Edge::start},
    SidePlace{&ZQBorderStyle::rightBorder, ZQAxis::vertical, Edge::end},
};
constexpr std::array kCorners{
    CornerPlace{&ZQBorderStyle::topLeftCorner, Edge::start, Edge::start},
    CornerPlace{&ZQBorderStyle::topRightCorner, Edge::end, Edge::start},
    CornerPlace{&ZQBorderStyle::bottomRightCorner, Edge::end, Edge::end},
    CornerPlace{&ZQBorderStyle::bottomLeftCorner, Edge::start, Edge::end},
};

// The two insets along one axis: `start` is the left or the top one, `end` the right or the bottom
// one.
struct Insets {
    double start = 0;
    double end = 0;
};

// Takes a side or a corner, since both records name their four insets alike. Renaming a field in
// one of them breaks this.
Insets insetsOf(const auto& piece, ZQAxis axis)
{
    return along(axis, Insets{piece.insetLeft, piece.insetRight}, Insets{piece.insetTop, piece.insetBottom});
}

/// Moves a piece along an axis until it lies against an edge of a frame, less that edge's inset.
void align(engine::DisplayObject& piece, Size frame, ZQAxis axis, Edge edge, Insets insets = {})
{
    // Measured afresh on each call, so a piece must have its final size before it is aligned. Only
    // the distance still missing is moved, wherever the piece stood before.
    const engine::Bounds bounds = piece.contentBounds();
    // How far the piece's centre may move from the frame's centre before the piece touches an
    // edge. A piece of 50 in a frame of 200 has 75.
    const double room = (along(axis, frame) - along(axis, bounds.size())) / 2;
    const double inset = edge == Edge::start ? insets.start : insets.end;
    // With that room of 75, an inset of 10 and the start edge, the centre goes to -65. The piece
    // then spans -90 to -40, which is 10 inside the frame's edge at -100. `Edge::none` multiplies
    // by 0, so the piece is centred and the inset drops out.
    const double center = static_cast<int>(edge) * (room - inset);
    piece.translate(pointOn(axis, center - along(axis, bounds.center())));
}

/// The edge from which a side is measured: the first that has an inset.
Edge anchorOf(Insets insets)
{
    // With two insets the start is enough. In a frame of 200, insets of 10 and 20 leave a length
    // of 170, which from the start spans -90 to 80 and so keeps the 20 at the end. With a fixed
    // length the end inset is then ignored.
    if (insets.start != 0)
        return Edge::start;
    return insets.end != 0 ? Edge::end : Edge::none;
}

/// Null when the frame is so small that its corners leave no room for the side.
std::unique_ptr<engine::DisplayObject> newSide(const ZQStyle& style, const ZQBorderSide& side,
                                               const SidePlace& place, Size frame)
{
    const ZQAxis axis = place.axis;
    const Insets insets = insetsOf(side, axis);
    // A fixed length wins over the insets. Otherwise insets of 60 and 60 in a frame of 100 leave
    // -20, and the side is dropped.
    const double length =
        along(axis, side.width, side.height).value_or(along(axis, frame) - insets.start - insets.end);
    if (length <= 0)
        return nullptr;

    const auto newPiece = [&]() -> std::unique_ptr<engine::DisplayObject> {
        if (!side.tiled)
            return style.newImage(side.image);
        // Only the measure along the axis is set. The other stays 0, which makes `ZQTiledImage`
        // build a single line and not a block.
        const Size line = withLength(axis, {}, length);
        return style.newTiledImage({side.image, side.tileOffsetX, side.tileOffsetY, line.width, line.height});
    };
    auto piece = buildOrFail(newPiece, kNoBorderImage);
    // Stretches a plain image to the length and keeps its thickness. This has to come before the
    // alignment, which measures the piece.
    piece->setSize(withLength(axis, piece->size(), length));
    // First along the side's own axis, by its insets, then flush against its edge of the frame.
    // The second call passes no insets, so a top side does not read `insetTop`.
    align(*piece, frame, axis, anchorOf(insets), insets);
    align(*piece, frame, across(axis), place.edge);
    return piece;
}

} // namespace

std::unique_ptr<engine::DisplayObject> ZQStyle::newBackground(const ZQBackgroundOptions& options) const
{
    const auto& style = resolve(options.style, config_.background,
                                "ERROR : ZQStyle : newBackground - Trying to use a nil style");
    // Each measure falls back separately, so a caller may override the width and keep the style's
    // height.
    const auto width = options.width ? options.width : style.width;
    const auto height = options.height ? options.height : style.height;

    // Tiling is tested first and wins over a plain image and a colour. A measure that neither the
    // caller nor the style gives becomes 0, which turns the block of tiles into a line.
    if (style.tiled)
        return newTiledImage({.image = style.image.value_or(ZQImageDescriptor{}),
                              .tileOffsetX = style.tileOffsetX,
                              .tileOffsetY = style.tileOffsetY,
                              .width = width.value_or(0),
                              .height = height.value_or(0)});
    // The width and the height play no part for an image that is not tiled.
    if (style.image)
        return newBackgroundImage(*style.image);
    // A coloured rectangle needs the colour and both measures. Without one of them the result is
    // null, which callers must check for.
    if (style.color && width && height)
        return std::make_unique<engine::Rect>(Size{*width, *height}, *style.color);
    return nullptr;
}

std::unique_ptr<engine::Group> ZQStyle::newBorder(const ZQBorderOptions& options) const
{
    const auto& style =
        resolve(options.style, config_.border, "ERROR : ZQStyle : newBorder - Trying to use a nil style");
    const Size size = sizeOrScreen(options.width, options.height);

    auto border = std::make_unique<engine::Group>();
    // Fixes the bounds, whichever parts the style has.
    border->add<engine::Rect>(size).setVisible(false);

    for (const SidePlace& place : kSides) {
        const auto& side = style.*place.side;
        // A side that the style leaves out and one that has no room both come out as null and are
        // skipped.
        if (auto piece = side ? newSide(*this, *side, place, size) : nullptr)
            border->insert(std::move(piece));
    }
    // The corners go in after the sides, so they are drawn over the sides' ends.
    for (const CornerPlace& place : kCorners) {
        const auto& corner = style.*place.corner;
        if (!corner)
            continue;
        auto piece = newRequiredImage(corner->image, kNoBorderImage);
        // Each call moves the piece along one axis only, so the second does not undo the first.
        align(*piece, size, ZQAxis::horizontal, place.horizontal, insetsOf(*corner, ZQAxis::horizontal));
        align(*piece, size, ZQAxis::vertical, place.vertical, insetsOf(*corner, ZQAxis::vertical));
        border->insert(std::move(piece));
    }

    // Set before the position, so that the position means the middle of the frame.
    border->setReferencePoint(engine::ReferencePoint::center);
    border->setPosition(options.position.value_or(screen_.center()));
    return border;
}

std::unique_ptr<engine::Group> ZQStyle::newBox(const ZQBoxOptions& options) const
{
    const auto& style =
        resolve(options.style, config_.box, "ERROR : ZQStyle : newBox - Trying to apply a nil style");
    const Size size = sizeOrScreen(options.width, options.height);
    // A box 200 wide with insets of 10 and 30 gets a fill 160 wide. As the fill is centred, 20
    // stays free on either side: only the sum of the two insets counts.
    const Size inner{size.width - style.inset.left - style.inset.right,
                     size.height - style.inset.top - style.inset.bottom};

    auto box = std::make_unique<engine::Group>();
    // A background style wins over the plain colour. With neither, the empty style makes
    // `newBackground` return null and the box has no fill.
    const auto fillStyle = style.background.value_or(ZQBackgroundStyle{.color = style.color});
    if (auto fill = newBackground({.style = fillStyle, .width = inner.width, .height = inner.height}))
        box->insert(std::move(fill), {});
    // The position must be given here, because one that is left out would mean the centre of the
    // screen and would shift the frame within the box. The border goes in last, over the fill.
    box->insert(
        newBorder({.style = style.border, .position = {0, 0}, .width = size.width, .height = size.height}));
    box->setPosition(options.position.value_or(screen_.center()));
    return box;
}

} // namespace zq

/*
 * Repeats a tile along a line or over a block and fits the result to the exact measure asked for.
 * `lineUp` does the work for both: `newLine` feeds it single tiles, and the constructor feeds it
 * whole rows to stack into a block. The groups own the tiles, while `newLine` also lists them as
 * plain pointers. `ZQTiledSprite` plays, pauses and switches all its tiles by walking `images()`.
 */
#include "zqlibrary/ui/ZQTiledImage.h"

#include "engine/core/Error.h"
#include "engine/display/Sprite.h"
#include "zqlibrary/ui/ZQBuildOrFail.h"

namespace zq {

namespace {

struct LineErrors {
    std::string_view invalidTile;
    std::string_view noAdvance;
};

constexpr LineErrors kRowErrors{"ERROR : Style : addNewHorizontalLine - invalid tile image",
                                "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative"};
constexpr LineErrors kColumnErrors{
    "ERROR : Style : addNewVerticalLine - invalid tile image",
    "ERROR: Style : addNewVerticalLine - tileOffsetY + tile height is negative"};
constexpr std::string_view kBlockError = "ERROR: Style : addNewBlock - tileOffsetY + line height is negative";

/// Lines up pieces, which are the tiles of a line or the lines of a block, to exactly `length`.
std::unique_ptr<engine::Group> lineUp(ZQAxis axis, const ZQImageBuilder& newPiece, double offset,
                                      double length, std::string_view noAdvance)
{
    auto line = std::make_unique<engine::Group>();
    // The last piece may reach past the end. For a length of 100, tiles of 30 with no offset go to
    // 0, 30, 60 and 90 and cover 120, which `setSize` below squeezes to 100.
    for (double position = 0; position < length;) {
        const auto& piece = line->insert(newPiece(), pointOn(axis, position));
        const double step = along(axis, piece.contentBounds().size()) + offset;
        // Without an advance the loop would never reach the length. An offset that exactly cancels
        // the piece's size is refused too.
        engine::require(step > 0, noAdvance);
        position += step;
    }
    line->setReferencePoint(engine::ReferencePoint::center);
    line->setPosition({});
    line->setSize(withLength(axis, line->size(), length));
    return line;
}

engine::Sprite& asSprite(engine::DisplayObject* tile)
{
    // Casting to a reference throws `std::bad_cast` for a tile that is not a sprite, where a
    // pointer cast would give null.
    return dynamic_cast<engine::Sprite&>(*tile);
}

} // namespace

ZQTiledImage::ZQTiledImage(const ZQImageBuilder& newTile, engine::Point offset, engine::Size area)
{
    // Builds a new row each time it is called, as a block needs one for every line.
    const auto newRow = [&] { return newLine(ZQAxis::horizontal, newTile, offset.x, area.width); };
    // A measure of 0 or less counts as not given. With neither measure, nothing is inserted.
    if (area.width > 0 && area.height > 0)
        insert(lineUp(ZQAxis::vertical, newRow, offset.y, area.height, kBlockError));
    else if (area.width > 0)
        insert(newRow());
    else if (area.height > 0)
        insert(newLine(ZQAxis::vertical, newTile, offset.y, area.height));
}

std::unique_ptr<engine::Group> ZQTiledImage::newLine(ZQAxis axis, const ZQImageBuilder& newTile,
                                                     double offset, double length)
{
    const LineErrors errors = along(axis, kRowErrors, kColumnErrors);
    const auto newListedTile = [&] {
        auto tile = buildOrFail(newTile, errors.invalidTile);
        // The pointer stays valid when the tile moves into its line, since only the ownership
        // changes hands.
        images_.push_back(tile.get());
        return tile;
    };
    return lineUp(axis, newListedTile, offset, length, errors.noAdvance);
}

void ZQTiledSprite::play()
{
    for (auto* tile : images())
        asSprite(tile).play();
}

void ZQTiledSprite::pause()
{
    for (auto* tile : images())
        asSprite(tile).pause();
}

void ZQTiledSprite::setSequence(std::string_view name)
{
    for (auto* tile : images())
        asSprite(tile).setSequence(name);
}

} // namespace zq

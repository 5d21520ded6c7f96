/*
 * Scrolls an endless chain of images by shifting a small map of tiles and replacing those that
 * leave. `initialize` lays out positions from 1 upwards until one lies off screen;
 * `moveBackground` then shifts the tiles, attaches new ones on the side they come from and drops
 * those past the other side. `placeOf` judges by the numbers in a tile and not by its image, so a
 * tile whose image was removed still holds its place in the chain.
 */
#include "zqlibrary/extras/ZQMovingBackground.h"

#include "engine/core/Error.h"
#include "engine/display/Shapes.h"

#include <cmath>
#include <utility>

namespace zq {

using engine::require;

namespace {

constexpr std::string_view kBadImage = "ERROR: ZQMovingBackground - Images info not provided correctly";

} // namespace

// The axis and the sign come from the direction alone: {-3, 0} gives horizontal and -1, {0, 2}
// gives vertical and +1.
ZQMovingBackground::ZQMovingBackground(const engine::Resources& resources, const ZQUtil& util,
                                       const ZQScreenDimensions& screen, Options options)
    : resources_{resources},
      util_{util},
      screen_{screen.bounds()},
      images_{std::move(options.images)},
      axis_{options.sense.x != 0 ? ZQAxis::horizontal : ZQAxis::vertical},
      sense_{along(axis_, options.sense) < 0 ? -1 : 1}
{
    require(!images_.empty(), "list of images is empty");
    // Exactly one part has to be zero, so {0, 0} fails just as {1, 1} does.
    require((options.sense.x == 0) != (options.sense.y == 0), "Sense must be either vertical or horizontal");
    setVelocity(options.velocity);
    initialize();
}

void ZQMovingBackground::setVelocity(double velocity)
{
    // Catching up with such a step would attach images for ever.
    require(std::isfinite(velocity),
            "ERROR : ZQMovingBackground : setVelocity - The velocity must be finite");
    velocity_ = velocity;
    // Zero keeps the last side, so a halted background still knows at which end to attach.
    if (velocity != 0)
        side_ = velocity > 0 ? sense_ : -sense_;
}

void ZQMovingBackground::initialize()
{
    // The map must be empty before the layout, or position 1 could be placed next to an old tile
    // instead of at the screen's edge.
    for (const auto& [position, tile] : std::exchange(tiles_, {}))
        if (tile.image)
            tile.image->removeSelf();
    // With a screen from 0 to 480 and images 200 high without gaps, the centres are 380, 180, -20
    // and -220. The fourth is the first off screen and ends the loop.
    for (int position = 1; !infoToImage(position);)
        ++position;
}

bool ZQMovingBackground::infoToImage(int position)
{
    return placeOf(attach(position, position - 1)) != Place::onScreen;
}

void ZQMovingBackground::moveBackground(std::optional<double> velocity)
{
    if (isRemoved())
        return;
    if (velocity)
        setVelocity(*velocity);

    const double step = sense_ * velocity_;
    for (auto& [position, tile] : tiles_) {
        tile.center += step;
        if (tile.image)
            tile.image->translate(pointOn(axis_, step));
    }

    // Attaching after the move, until one image waits off screen, leaves neither a gap nor a seam.
    const auto [coming, gone] =
        side_ > 0 ? std::pair{Place::before, Place::after} : std::pair{Place::after, Place::before};
    // Images moving right or down are followed at the highest position, the others at the lowest,
    // which can fall to 0 and below.
    int last = side_ > 0 ? tiles_.rbegin()->first : tiles_.begin()->first;
    // A loop, because one large step can uncover room for several images.
    for (; placeOf(tiles_.at(last)) != coming; last += side_)
        attach(last + side_, last);

    // The tile at `last` waits on the coming side, so this cannot empty the map, and the next call
    // finds an end to start from.
    std::erase_if(tiles_, [this, gone = gone](const auto& entry) {
        const Tile& tile = entry.second;
        const bool hasLeft = placeOf(tile) == gone;
        if (hasLeft && tile.image)
            tile.image->removeSelf();
        return hasLeft;
    });
}

std::unique_ptr<engine::DisplayObject> ZQMovingBackground::newImage(const ImageInfo& info) const
{
    if (const auto* file = std::get_if<File>(&info.image))
        return std::make_unique<engine::Image>(resources_.picture(file->file),
                                               engine::Size{file->width, file->height});
    if (const auto* frame = std::get_if<Frame>(&info.image))
        return util_.imageFromImageSheet(frame->imageSheet, frame->imageName);
    const auto& make = std::get<NewImage>(info.image);
    // An unset function, which a default `ImageInfo` also holds, gives null, and `attach` turns
    // that into an `Error`.
    return make ? make() : nullptr;
}

const ZQMovingBackground::Tile& ZQMovingBackground::attach(int position, int neighbour)
{
    const int count = static_cast<int>(images_.size());
    // The second remainder keeps the index in range for positions below 1: with 3 images, position
    // 0 gives (-1 + 3) % 3 = 2, the last image.
    const ImageInfo& info = images_[static_cast<std::size_t>(((position - 1) % count + count) % count)];
    auto image = newImage(info);
    require(image != nullptr, kBadImage);

    const double length = along(axis_, image->contentBounds().size());
    const double gap = along(axis_, engine::Point{info.offsetX, info.offsetY});
    // Images that take up no room would never fill the screen.
    require(length > 0 && length + gap > 0, kBadImage);

    double center = endOf(axis_, screen_) - length / 2;
    if (const auto found = tiles_.find(neighbour); found != tiles_.end()) {
        const Tile& other = found->second;
        // The gap is the neighbour's on either side. Next to a centre of 300 with length 100 and
        // gap 10, an image of length 60 lands at 300 - 90 = 210 one position higher, or at 390 one
        // lower.
        center = other.center - (position - neighbour) * (other.gap + other.length / 2 + length / 2);
    }

    Tile& tile = tiles_[position];
    // The position may be taken already, as when `infoToImage` is called twice for it; the old
    // image then makes way.
    if (tile.image)
        tile.image->removeSelf();
    const engine::Point place = pointOn(axis_, center, along(across(axis_), screen_.center()));
    return tile = {insert(std::move(image), place), center, length, gap};
}

ZQMovingBackground::Place ZQMovingBackground::placeOf(const Tile& tile) const
{
    const double center = tile.center + along(axis_, position());
    // Touching the edge counts as off screen: with the edge at 0, a length of 100 centred at -50
    // ends there and is `before`.
    if (center + tile.length / 2 <= startOf(axis_, screen_))
        return Place::before;
    return center - tile.length / 2 >= endOf(axis_, screen_) ? Place::after : Place::onScreen;
}

} // namespace zq

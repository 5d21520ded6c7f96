#pragma once

#include "engine/display/Group.h"
#include "engine/runtime/Resources.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"
#include "zqlibrary/foundation/ZQUtil.h"
#include "zqlibrary/ui/ZQAxis.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zq {

/// An endless row or column of images that scrolls past the screen. Images that have left are
/// removed, and the next of the cycle is attached as soon as the last one is on screen. The group
/// itself never moves.
class ZQMovingBackground : public engine::Group {
public:
    struct File {
        std::string file;
        double width = 0;
        double height = 0;
    };
    struct Frame {
        ZQImageSheet imageSheet;
        std::string imageName;
    };
    /// Makes any object whose position is its centre.
    using NewImage = std::function<std::unique_ptr<engine::DisplayObject>()>;

    struct ImageInfo {
        std::variant<NewImage, File, Frame> image;
        /// The gap between this image and the one attached to it.
        double offsetX = 0;
        double offsetY = 0;
    };

    struct Options {
        /// The first layout stacks them upwards from the screen's bottom, or leftwards from its right.
        std::vector<ImageInfo> images;
        engine::Point sense; ///< The direction, horizontal or vertical and of any length.
        double velocity = 0; ///< In units per call of `moveBackground`.
    };

    /// No images, an image without a size or a slanting direction is an `Error`.
    ZQMovingBackground(const engine::Resources& resources, const ZQUtil& util,
                       const ZQScreenDimensions& screen, Options options);

    /// One step of the scrolling, with a new velocity if one is given.
    void moveBackground(std::optional<double> velocity = std::nullopt);
    /// A negative velocity runs against the direction.
    void setVelocity(double velocity);

    /// Starts over with the first layout.
    void initialize();
    /// Creates the image at a position of the endless cycle, counted from 1: behind that of the
    /// position before, or else at the screen's edge. Returns whether it lies off screen.
    bool infoToImage(int position);

private:
    /// Where an image lies along the axis: off screen at the left or top, on screen, or beyond.
    enum class Place { before, onScreen, after };
    /// An image and its measures along the axis.
    struct Tile {
        engine::Weak<engine::DisplayObject> image; ///< If someone removes it, its place moves on empty.
        double center;
        double length;
        double gap;
    };

    [[nodiscard]] std::unique_ptr<engine::DisplayObject> newImage(const ImageInfo& info) const;
    /// The tile of a position, next to that of `neighbour` if there is one.
    const Tile& attach(int position, int neighbour);
    [[nodiscard]] Place placeOf(const Tile& tile) const;

    const engine::Resources& resources_;
    const ZQUtil& util_;
    engine::Bounds screen_;
    std::vector<ImageInfo> images_;
    ZQAxis axis_;
    int sense_;         ///< +1 for right or down, -1 for left or up.
    int side_ = sense_; ///< The same for the way the images last moved.
    double velocity_ = 0;
    /// By position. Higher positions lie further left or up.
    std::map<int, Tile> tiles_;
};

} // namespace zq

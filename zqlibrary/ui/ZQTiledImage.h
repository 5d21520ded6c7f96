#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/ui/ZQAxis.h"
#include "zqlibrary/ui/ZQImageDescriptor.h"

#include <string_view>
#include <vector>

namespace zq {

/// A line or a block of copies of one tile, centred on its position. Whole tiles are laid until
/// they reach the length, and then squeezed to it, so that none is cut.
class ZQTiledImage : public engine::Group {
public:
    /// `offset` is added to each step from tile to tile. An extent of 0 makes a line along the other.
    ZQTiledImage(const ZQImageBuilder& newTile, engine::Point offset, engine::Size area);

    /// Every tile, in the order of creation.
    [[nodiscard]] const std::vector<engine::DisplayObject*>& images() const { return images_; }

private:
    [[nodiscard]] std::unique_ptr<engine::Group> newLine(ZQAxis axis, const ZQImageBuilder& newTile,
                                                         double offset, double length);

    std::vector<engine::DisplayObject*> images_;
};

/// Tiles that are sprites, and play together.
class ZQTiledSprite : public ZQTiledImage {
public:
    /// `newTile` must make sprites.
    using ZQTiledImage::ZQTiledImage;

    void play();
    void pause();
    void setSequence(std::string_view name);
};

} // namespace zq

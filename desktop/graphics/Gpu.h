#pragma once

#include "desktop/Handle.h"
#include "desktop/graphics/Textures.h"

#include <SDL_render.h>

#include <map>
#include <memory>
#include <vector>

namespace desktop {

using GpuTexture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// One renderer's copies of the textures that it has drawn.
class Uploads {
public:
    struct Upload {
        GpuTexture texture;
        bool isOpaque = false;
    };

    explicit Uploads(SDL_Renderer& renderer) : renderer_{renderer} {}

    /// Uploads the texture if this is its first time. It must come from `SdlGraphics`.
    [[nodiscard]] const Upload& of(const engine::Texture& texture);
    /// Frees the copies of the textures that are gone.
    void sweep();

private:
    SDL_Renderer& renderer_;
    std::map<std::weak_ptr<const PixelSource>, Upload, std::owner_less<>> uploads_;
};

/// Textures to draw layers in, which are lent out again frame after frame.
class TargetPool {
public:
    struct Target {
        GpuTexture texture;
        int width = 0;
        int height = 0;
        int idleFrames = 0;
    };

    explicit TargetPool(SDL_Renderer& renderer) : renderer_{renderer} {}

    /// At least as large as asked, and not much larger.
    [[nodiscard]] Target borrow(int width, int height);
    void giveBack(Target target);
    /// Once a frame: frees those that have not been needed for a while.
    void sweep();

private:
    SDL_Renderer& renderer_;
    std::vector<Target> free_;
};

} // namespace desktop

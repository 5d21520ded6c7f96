#pragma once

#include "desktop/Handle.h"
#include "desktop/graphics/Textures.h"

#include <SDL_render.h>

#include <map>
#include <memory>
#include <vector>

namespace desktop {

using GpuTexture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// One renderer's copies of textures. A sheet is kept frame by frame and without the transparent
/// margins, which are more than half of a fighter: they take neither memory nor time to draw.
class Uploads {
public:
    struct Piece {
        engine::Bounds frame; ///< What it stands for, in pixels of the image.
        engine::Bounds kept;  ///< What the texture holds. Without a texture the frame is blank.
        GpuTexture texture;
        bool isOpaque = false;
    };

    explicit Uploads(SDL_Renderer& renderer) : renderer_{renderer} {}

    /// The piece in which these pixels lie. The texture must come from `SdlGraphics`, and is uploaded
    /// if this is its first time.
    [[nodiscard]] const Piece& of(const engine::Texture& texture, const engine::Bounds& pixels = {});
    /// Uploads those that are new. They are decoded on other threads, so they must be image files.
    void prepare(std::vector<const engine::Texture*> textures);
    /// Frees the copies of the textures that are gone.
    void sweep();

private:
    [[nodiscard]] bool has(const PixelSource& source) const
    {
        return uploads_.contains(source.weak_from_this());
    }
    void add(const PixelSource& source, const Bitmap& bitmap);
    [[nodiscard]] Piece upload(const Bitmap& bitmap, const engine::Bounds& frame,
                               const engine::Bounds& kept) const;

    SDL_Renderer& renderer_;
    std::map<std::weak_ptr<const PixelSource>, std::vector<Piece>, std::owner_less<>> uploads_;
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

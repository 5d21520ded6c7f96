#include "desktop/graphics/Gpu.h"

#include "engine/core/Error.h"

#include <fmt/core.h>

#include <algorithm>

namespace desktop {

namespace {

/// Targets come in steps of this many pixels, so that a layer that moves or grows keeps its own.
constexpr int kTargetStep = 64;
constexpr int kLargestWaste = 3;
constexpr int kIdleFramesKept = 30;

GpuTexture makeTexture(SDL_Renderer& renderer, SDL_TextureAccess access, int width, int height)
{
    GpuTexture texture{SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height)};
    if (!texture)
        throw engine::Error{
            fmt::format("Cannot make a texture of {} by {}: {}", width, height, SDL_GetError())};
    return texture;
}

int roundUpToStep(int length)
{
    return (length + kTargetStep - 1) / kTargetStep * kTargetStep;
}

} // namespace

const Uploads::Upload& Uploads::of(const engine::Texture& texture)
{
    const auto& source = dynamic_cast<const PixelSource&>(texture);
    const auto key = source.weak_from_this();
    if (const auto found = uploads_.find(key); found != uploads_.end())
        return found->second;

    const auto bitmap = source.makePixels();
    Upload upload{
        .texture = makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, bitmap.width(), bitmap.height()),
        .isOpaque =
            std::ranges::all_of(bitmap.pixels(), [](engine::Color pixel) { return pixel.alpha == 255; }),
    };
    SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.surface().pixels, bitmap.surface().pitch);
    return uploads_.emplace(key, std::move(upload)).first->second;
}

void Uploads::sweep()
{
    std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
}

TargetPool::Target TargetPool::borrow(int width, int height)
{
    width = roundUpToStep(width);
    height = roundUpToStep(height);
    const auto found = std::ranges::find_if(free_, [&](const Target& target) {
        return target.width >= width && target.height >= height &&
               target.width * target.height <= width * height * kLargestWaste;
    });
    if (found == free_.end())
        return {makeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, width, height), width, height};

    auto target = std::move(*found);
    free_.erase(found);
    return target;
}

void TargetPool::giveBack(Target target)
{
    target.idleFrames = 0;
    free_.push_back(std::move(target));
}

void TargetPool::sweep()
{
    for (auto& target : free_)
        ++target.idleFrames;
    std::erase_if(free_, [](const Target& target) { return target.idleFrames > kIdleFramesKept; });
}

} // namespace desktop

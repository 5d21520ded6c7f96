/*
 * Copies decoded pictures into textures of one renderer, and lends out textures to draw layers in.
 * A picture is uploaded at its first use through `of` or ahead of time through `prepare`, and both
 * end in `add`, which cuts it into one piece per frame. Uploads are keyed by weak pointers, so
 * they keep no picture alive, and `sweep` drops the copies of those that are gone. The pool ages
 * only the targets that have been given back, one step per sweep.
 */
#include "desktop/graphics/Gpu.h"

#include "engine/core/Error.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <future>

namespace desktop {

using engine::Bounds;

namespace {

/// Targets come in steps of this many pixels, so that a layer that moves or grows keeps its own.
constexpr int kTargetStep = 64;
// Limits the area, not the sides. A request for 100 by 50 is rounded to 128 by 64: a free target
// of 256 by 64 will do, but one of 256 by 128 has four times the pixels.
constexpr int kLargestWaste = 3;
constexpr int kIdleFramesKept = 30;
/// Small pictures are decoded side by side, and a large one alone.
constexpr std::size_t kBytesDecodedAtOnce = 6 << 20;

const PixelSource& sourceOf(const engine::Texture& texture)
{
    return dynamic_cast<const PixelSource&>(texture);
}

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
    // 65 becomes 128, while 64 stays 64.
    return (length + kTargetStep - 1) / kTargetStep * kTargetStep;
}

} // namespace

const Uploads::Piece& Uploads::of(const engine::Texture& texture, const Bounds& pixels)
{
    const auto& source = sourceOf(texture);
    if (!has(source))
        add(source, source.makePixels());
    const auto& pieces = uploads_.at(source.weak_from_this());
    // Uniting a frame with pixels that lie inside it leaves it unchanged. Pixels that fit into no
    // single frame get the first piece.
    const auto found = std::ranges::find_if(
        pieces, [&](const Piece& piece) { return piece.frame.united(pixels) == piece.frame; });
    return found == pieces.end() ? pieces.front() : *found;
}

void Uploads::prepare(std::vector<const engine::Texture*> textures)
{
    sweep();
    std::erase_if(textures, [this](const auto* texture) { return has(sourceOf(*texture)); });
    // The largest are decoded while the others take up no memory yet.
    std::ranges::sort(textures, std::greater{}, [](const auto* texture) { return bytesOf(*texture); });

    std::deque<std::future<Bitmap>> decoding;
    std::size_t bytesDecoding = 0;
    auto next = textures.begin();
    // `next` runs ahead of `texture`, and the queue holds the pictures between them in the same
    // order, so its front is this texture's bitmap. Only decoding leaves the calling thread; `get`
    // passes on what it threw.
    for (const auto* texture : textures) {
        for (; next != textures.end() &&
               (decoding.empty() || bytesDecoding + bytesOf(**next) <= kBytesDecodedAtOnce);
             ++next) {
            decoding.push_back(std::async(std::launch::async, &PixelSource::makePixels, &sourceOf(**next)));
            bytesDecoding += bytesOf(**next);
        }
        add(sourceOf(*texture), decoding.front().get());
        decoding.pop_front();
        bytesDecoding -= bytesOf(*texture);
    }
}

void Uploads::add(const PixelSource& source, const Bitmap& bitmap)
{
    std::vector<Piece> pieces;
    for (const auto& frame : source.frames()) {
        // Smoothing reads one pixel beyond what is drawn.
        const auto reach = frame.grown(1).intersected(bitmap.bounds());
        const auto visible = bitmap.visiblePart(reach);
        // If a frame from 0 to 64 is visible from 10 to 50, then 9 to 51 is kept, so that
        // smoothing still finds the transparent edge.
        pieces.push_back(visible ? upload(bitmap, frame, visible->grown(1).intersected(reach))
                                 : Piece{frame});
    }
    if (pieces.empty())
        pieces.push_back(upload(bitmap, bitmap.bounds(), bitmap.bounds()));
    uploads_.emplace(source.weak_from_this(), std::move(pieces));
}

Uploads::Piece Uploads::upload(const Bitmap& bitmap, const Bounds& frame, const Bounds& kept) const
{
    auto texture = makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, static_cast<int>(kept.width()),
                               static_cast<int>(kept.height()));
    // The pitch is that of the whole bitmap, since the kept rows lie that far apart.
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.row(kept, static_cast<int>(kept.top)).data(),
                      bitmap.surface().pitch);
    return {frame, kept, std::move(texture), bitmap.isOpaque(kept)};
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

    // It still holds the pixels of its last use, so the borrower has to clear it.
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

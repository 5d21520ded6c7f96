/*
 * Loads pictures, masks and typefaces, and shares each for as long as someone holds it. The caches
 * have only weak pointers, so a resource goes with its last owner. For pictures and masks,
 * `keepWarm` is one such owner: it holds on to the latest small ones, so that they survive a short
 * time without use. `picturesInUse` leaves out those that nothing else holds.
 */
#include "desktop/graphics/SdlGraphics.h"

#include "desktop/graphics/DownloadedImage.h"
#include "desktop/graphics/SdlTypeface.h"
#include "desktop/graphics/Textures.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr std::size_t kWarmBytes = 8 << 20;

auto versionOf(const std::filesystem::path& file)
{
    std::error_code ignored;
    // A file that has changed gets a new key and is loaded afresh. If the time cannot be read, no
    // exception is thrown here, and a fixed value takes its place.
    return std::pair{file.string(), std::filesystem::last_write_time(file, ignored)};
}

/// What the cache holds under the key, or else a new `Loaded` made of the arguments.
template <typename Loaded, typename Cache>
auto share(Cache& cache, const typename Cache::key_type& key, const auto&... arguments)
{
    auto shared = cache[key].lock();
    if (!shared) {
        std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
        // The right side runs first, so a constructor that throws leaves no entry behind.
        cache[key] = shared = std::make_shared<Loaded>(arguments...);
    }
    return shared;
}

} // namespace

std::shared_ptr<const engine::Texture> SdlGraphics::loadTexture(const std::filesystem::path& file)
{
    return loadSheet(file, {});
}

std::shared_ptr<const engine::Texture> SdlGraphics::loadSheet(const std::filesystem::path& file,
                                                              const std::vector<engine::Bounds>& frames)
{
    std::vector<Edges> layout;
    layout.reserve(frames.size());
    for (const auto& [left, top, right, bottom] : frames)
        layout.push_back({left, top, right, bottom});
    auto texture = share<ImageTexture>(textures_, {versionOf(file), std::move(layout)}, file, frames);
    keepWarm(texture);
    return texture;
}

std::shared_ptr<const engine::MaskTexture> SdlGraphics::loadMask(const std::filesystem::path& file)
{
    auto mask = share<ImageMask>(masks_, versionOf(file), file);
    keepWarm(mask);
    return mask;
}

std::shared_ptr<const engine::Typeface> SdlGraphics::loadTypeface(const std::filesystem::path& file,
                                                                  double pixelSize)
{
    // The same file at another size is another typeface. The key has no file time, so a change on
    // disk goes unnoticed while the typeface is held.
    return share<SdlTypeface>(typefaces_, {file.string(), pixelSize}, file, pixelSize);
}

std::shared_ptr<const engine::Texture> SdlGraphics::decodeTexture(std::string_view bytes)
{
    return decodeDownloadedImage(bytes);
}

std::size_t SdlGraphics::textureMemory() const
{
    std::size_t bytes = 0;
    for (const auto* texture : picturesInUse())
        bytes += bytesOf(*texture);
    for (const auto& [key, entry] : typefaces_)
        if (const auto typeface = entry.lock())
            bytes += typeface->textureMemory();
    return bytes;
}

std::vector<const engine::Texture*> SdlGraphics::picturesInUse() const
{
    std::vector<const engine::Texture*> textures;
    const auto collect = [&](const auto& cache) {
        // The pointer from `lock` is gone before the owners are counted. A picture held only by
        // `warm_` has 1 owner against 1 and is skipped; with one more holder it is 2 against 1.
        for (const auto& [key, entry] : cache)
            if (const auto* texture = entry.lock().get();
                texture && entry.use_count() > std::ranges::count(warm_, texture, [](const auto& kept) {
                               return kept.get();
                           }))
                textures.push_back(texture);
    };
    collect(textures_);
    collect(masks_);
    return textures;
}

void SdlGraphics::keepWarm(std::shared_ptr<const engine::Texture> texture)
{
    // A picture above half the limit would push out too many others.
    if (bytesOf(*texture) > kWarmBytes / 2)
        return;
    // Moves a picture loaded again to the front, and keeps it from being listed twice.
    std::erase(warm_, texture);
    warm_.push_front(std::move(texture));

    std::size_t bytes = 0;
    const auto overflows = [&](const auto& kept) { return (bytes += bytesOf(*kept)) > kWarmBytes; };
    // Drops the first picture that takes the sum past the limit, and all older ones. With 3, 4 and
    // 2 MiB the third goes, as the sum reaches 9.
    warm_.erase(std::ranges::find_if(warm_, overflows), warm_.end());
}

} // namespace desktop

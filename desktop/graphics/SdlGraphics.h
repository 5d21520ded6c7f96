#pragma once

#include "engine/host/Graphics.h"

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace desktop {

class SdlTypeface;

/// Loads pictures and fonts for `SdlCanvas`. It needs no window: a picture is only measured when it
/// is loaded, and is decoded when a canvas wants it. What it hands out may outlive it.
class SdlGraphics : public engine::Graphics {
public:
    [[nodiscard]] std::shared_ptr<const engine::Texture>
    loadTexture(const std::filesystem::path& file) override;
    [[nodiscard]] std::shared_ptr<const engine::Texture>
    loadSheet(const std::filesystem::path& file, const std::vector<engine::Bounds>& frames) override;
    [[nodiscard]] std::shared_ptr<const engine::MaskTexture>
    loadMask(const std::filesystem::path& file) override;
    [[nodiscard]] std::shared_ptr<const engine::Typeface> loadTypeface(const std::filesystem::path& file,
                                                                       double pixelSize) override;
    [[nodiscard]] std::shared_ptr<const engine::Texture> decodeTexture(std::string_view bytes) override;
    [[nodiscard]] std::size_t textureMemory() const override;

    /// The image files that the program holds.
    [[nodiscard]] std::vector<const engine::Texture*> picturesInUse() const;

private:
    /// With the time of its last change, since a download may replace a file.
    using FileVersion = std::pair<std::string, std::filesystem::file_time_type>;

    using Edges = std::array<double, 4>;

    void keepWarm(std::shared_ptr<const engine::Texture> texture);

    std::map<std::pair<FileVersion, std::vector<Edges>>, std::weak_ptr<const engine::Texture>> textures_;
    std::map<FileVersion, std::weak_ptr<const engine::MaskTexture>> masks_;
    std::map<std::pair<std::string, double>, std::weak_ptr<const SdlTypeface>> typefaces_;
    /// The small pictures loaded last, newest first, so that what comes and goes is decoded once.
    std::deque<std::shared_ptr<const engine::Texture>> warm_;
};

} // namespace desktop

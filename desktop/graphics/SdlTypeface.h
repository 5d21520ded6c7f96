#pragma once

#include "desktop/Handle.h"
#include "engine/host/Graphics.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>

namespace desktop {

/// A font file at one size. The textures of its lines keep it alive.
class SdlTypeface final : public engine::Typeface, public std::enable_shared_from_this<SdlTypeface> {
public:
    SdlTypeface(const std::filesystem::path& file, double pixelSize);

    [[nodiscard]] double lineHeight() const override;
    [[nodiscard]] double width(std::string_view line) const override;
    [[nodiscard]] std::shared_ptr<const engine::Texture> rasterise(std::string_view line) const override;

    /// The bytes that its lines in use take up.
    [[nodiscard]] std::size_t textureMemory() const { return textureMemory_; }

private:
    class Line;

    /// SDL_ttf counts its users.
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    [[nodiscard]] engine::Size measure(std::string_view line) const;

    Library library_;
    Handle<TTF_Font, TTF_CloseFont> font_;
    mutable std::size_t textureMemory_ = 0;
};

} // namespace desktop

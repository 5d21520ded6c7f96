#pragma once

#include "engine/display/Assets.h"
#include "engine/host/Files.h"
#include "engine/runtime/Screen.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kSystemFont = "system";
inline constexpr std::string_view kSystemFontBold = "systemBold";

/// Loads pictures, masks and fonts at the screen's density. Image files go by their plain names:
/// each is looked for with the best variant's suffix first, then with the next lower one. A file
/// that is missing or damaged is an `Error` that names it.
class Resources {
public:
    Resources(Graphics& graphics, const Files& files, const Screen& screen)
        : graphics_{graphics}, files_{files}, screen_{screen}
    {
    }

    /// The variant in which an image file would be loaded, or nothing when it is missing.
    [[nodiscard]] std::optional<ImageVariant> variantOf(const std::string& file,
                                                        Folder folder = Folder::resources) const;

    [[nodiscard]] Picture picture(const std::string& file, Folder folder = Folder::resources) const;
    /// For a picture that is shown `magnification` times larger than its content size, in the
    /// variant that has the pixels for it when there is one.
    [[nodiscard]] Picture magnifiedPicture(const std::string& file, double magnification) const;
    /// From the bytes of an image that came over the network. Nothing when they are unfit to show.
    [[nodiscard]] std::optional<Picture> downloadedPicture(std::string_view bytes) const;
    /// The frames are in pixels of the variant that is loaded.
    [[nodiscard]] ImageSheet sheet(const std::string& file, std::vector<Bounds> frames) const;
    [[nodiscard]] Mask mask(const std::string& file) const;
    /// The font "fonts/<name>.ttf", with `size` in content units. Other names get the system font.
    [[nodiscard]] Font font(std::string_view name, double size) const;
    /// From now on that font draws an ASCII letter with the shape of another.
    void substituteLetter(std::string font, char letter, char shape);

    [[nodiscard]] std::size_t textureMemory() const { return graphics_.textureMemory(); }

private:
    struct Located {
        std::filesystem::path path;
        double factor;
    };

    struct Substitution {
        std::string font;
        char letter;
        char shape;
    };

    [[nodiscard]] std::optional<ImageVariant> variantAmong(const std::string& file, Folder folder,
                                                           const std::vector<ImageVariant>& variants) const;
    [[nodiscard]] Located locate(const std::string& file, Folder folder) const;
    [[nodiscard]] Located locate(const std::string& file, Folder folder,
                                 const std::vector<ImageVariant>& variants) const;

    Graphics& graphics_;
    const Files& files_;
    const Screen& screen_;
    std::vector<Substitution> substitutions_;
};

} // namespace engine

/*
 * Turns plain file names into loaded pictures, sheets, masks and fonts. An image name goes through
 * locate, which tries the suffixes of the given variants in turn and yields the path and factor of
 * the first file that exists, or throws; the graphics object then loads that path. Fonts skip the
 * variants: they are loaded at the screen's density, with a fallback typeface, and are wrapped
 * once for each letter substitution that matches their name.
 */
#include "engine/runtime/Resources.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The suffix goes in front of the extension: "bg.png" has 6 characters, 4 of them extension, so
// "-ipad" is inserted at 2 and gives "bg-ipad.png". A name without an extension gets it at the
// end.
File withSuffix(const std::string& file, const std::string& suffix, Folder folder)
{
    const std::size_t extension = std::filesystem::path{file}.extension().native().size();
    return {std::string{file}.insert(file.size() - extension, suffix), folder};
}

File fontFile(std::string_view name)
{
    return {std::string{"fonts/"}.append(name).append(".ttf"), Folder::resources};
}

Picture wholeOf(const std::shared_ptr<const Texture>& texture)
{
    return {texture, Bounds::at({}, texture->pixelSize())};
}

/// A typeface with one letter's shape exchanged.
class SubstitutingTypeface : public Typeface {
public:
    SubstitutingTypeface(std::shared_ptr<const Typeface> typeface, char letter, char shape)
        : typeface_{std::move(typeface)}, letter_{letter}, shape_{shape}
    {
    }

    [[nodiscard]] double lineHeight() const override { return typeface_->lineHeight(); }
    [[nodiscard]] double width(std::string_view line) const override
    {
        return typeface_->width(shapesOf(line));
    }
    [[nodiscard]] std::shared_ptr<const Texture> rasterise(std::string_view line) const override
    {
        return typeface_->rasterise(shapesOf(line));
    }

private:
    // Measuring and drawing both pass through here, so a line's width is that of the shapes drawn.
    [[nodiscard]] std::string shapesOf(std::string_view line) const
    {
        std::string shapes{line};
        std::ranges::replace(shapes, letter_, shape_);
        return shapes;
    }

    std::shared_ptr<const Typeface> typeface_;
    char letter_;
    char shape_;
};

} // namespace

std::optional<ImageVariant> Resources::variantOf(const std::string& file, Folder folder) const
{
    return variantAmong(file, folder, screen_.imageVariants());
}

std::optional<ImageVariant> Resources::variantAmong(const std::string& file, Folder folder,
                                                    const std::vector<ImageVariant>& variants) const
{
    // The order of the list decides, not the factor: the first file found wins.
    for (const ImageVariant& variant : variants)
        if (files_.exists(withSuffix(file, variant.suffix, folder)))
            return variant;
    return std::nullopt;
}

Picture Resources::picture(const std::string& file, Folder folder) const
{
    return wholeOf(graphics_.loadTexture(locate(file, folder).path));
}

Picture Resources::magnifiedPicture(const std::string& file, double magnification) const
{
    const auto variants = screen_.imageVariants(magnification);
    return wholeOf(graphics_.loadTexture(locate(file, Folder::resources, variants).path));
}

std::optional<Picture> Resources::downloadedPicture(std::string_view bytes) const
{
    const auto texture = graphics_.decodeTexture(bytes);
    return texture ? std::optional{wholeOf(texture)} : std::nullopt;
}

ImageSheet Resources::sheet(const std::string& file, std::vector<Bounds> frames) const
{
    auto texture = graphics_.loadSheet(locate(file, Folder::resources).path, frames);
    return {std::move(texture), std::move(frames)};
}

Mask Resources::mask(const std::string& file) const
{
    const auto [path, factor] = locate(file, Folder::resources);
    auto texture = graphics_.loadMask(path);
    // Pixels become content units: 200 pixels at factor 2 make a mask 100 units wide.
    const Size size = texture->pixelSize() * (1 / factor);
    return {size, std::move(texture)};
}

Font Resources::font(std::string_view name, double size) const
{
    File file = fontFile(name);
    if (!files_.exists(file))
        file = fontFile(kSystemFont);
    auto typeface = graphics_.loadTypeface(files_.pathOf(file), size * screen_.density());
    // A later substitution wraps the earlier ones and so is applied first: after a to b and then c
    // to a, the letter c is drawn as b. The match is on the name asked for, even when the system
    // font stands in.
    for (const auto& [font, letter, shape] : substitutions_)
        if (font == name)
            typeface = std::make_shared<SubstitutingTypeface>(typeface, letter, shape);
    return {std::move(typeface), screen_.density(), std::string{name}, size};
}

void Resources::substituteLetter(std::string font, char letter, char shape)
{
    substitutions_.push_back({std::move(font), letter, shape});
}

Resources::Located Resources::locate(const std::string& file, Folder folder) const
{
    return locate(file, folder, screen_.imageVariants());
}

Resources::Located Resources::locate(const std::string& file, Folder folder,
                                     const std::vector<ImageVariant>& variants) const
{
    const auto variant = variantAmong(file, folder, variants);
    // The error names the plain file, though suffixed ones may have been tried as well.
    if (!variant)
        throw Error{"Cannot find the image " + files_.pathOf({file, folder}).string()};
    return {files_.pathOf(withSuffix(file, variant->suffix, folder)), variant->factor};
}

} // namespace engine

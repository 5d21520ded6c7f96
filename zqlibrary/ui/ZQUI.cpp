/*
 * Builds ready-made display objects from the engine's resources, fitting them to the device and
 * the screen's density. Two tests steer the results: the platform flags choose the picture file
 * for a full-screen image, and a density above 1 chooses the scale and spacing of bitmap text.
 * Fonts pass through one map, shared by registered fonts and those loaded on first use. The engine
 * and the platform object are held by reference, so both must outlive this one.
 */
#include "zqlibrary/ui/ZQUI.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"

#include <filesystem>

namespace zq {

namespace {

/// The picture that one kind of device has in place of the common one.
struct DeviceVariant {
    std::string_view suffix;
    double scale;
};

// A picture of 960 by 540 pixels comes out about 569 by 320, and one of 1024 by 768 comes out 480
// by 360.
constexpr DeviceVariant kAndroidVariant{"_960x540", 320.0 / 540};
constexpr DeviceVariant kIPadVariant{"_1024x768", 480.0 / 1024};

std::unique_ptr<engine::Image> newVariantImage(const engine::Resources& resources, const std::string& file,
                                               const DeviceVariant& variant)
{
    std::string name;
    for (const char character : file) {
        // The suffix goes in before each dot, so "menu.png" becomes "menu_960x540.png" on Android.
        if (character == '.')
            name += variant.suffix;
        name += character;
    }
    const engine::Picture picture = resources.picture(name);
    auto image = std::make_unique<engine::Image>(picture, picture.pixels.size());
    image->setScale(variant.scale);
    return image;
}

} // namespace

ZQUI::ZQUI(engine::Engine& engine, const ZQDevices& platform, ZQBitmapFontConfig configBitmapFont)
    : resources_{engine.resources},
      files_{engine.files},
      screen_{engine.screen},
      platform_{platform},
      configBitmapFont_{std::move(configBitmapFont)}
{
}

std::unique_ptr<ZQImageButton> ZQUI::newImageButton(ZQImageButton::Options options)
{
    // The lambda captures this object, so it must not be called once this object is gone.
    const ZQImageButton::Lettering lettering{
        .scale = textScale(),
        .newBitmapText = [this](const std::string& font) { return newBitmapText({.fontName = font}); },
    };
    return std::make_unique<ZQImageButton>(resources_, lettering, std::move(options));
}

std::unique_ptr<ZQLabel> ZQUI::newLabel(const ZQLabel::Options& options) const
{
    return std::make_unique<ZQLabel>(resources_, options);
}

std::unique_ptr<ZQParagraph> ZQUI::newParagraph(std::string_view text, std::size_t lineLimit,
                                                const ZQParagraph::Options& options) const
{
    return std::make_unique<ZQParagraph>(resources_, text, lineLimit, options);
}

std::unique_ptr<ZQParagraph> ZQUI::newParagraph(std::string_view text, std::size_t lineLimit,
                                                double size) const
{
    return newParagraph(text, lineLimit, ZQParagraph::Options{.size = size});
}

engine::Image& ZQUI::newDeviceImage(engine::Group& parent, const std::string& file, engine::Size size) const
{
    // Android wins if both flags are set. The caller's size counts only for the common picture, as
    // a variant takes its size from its own pixels and scale.
    auto image = platform_.android || platform_.iPad
                     ? newVariantImage(resources_, file, platform_.android ? kAndroidVariant : kIPadVariant)
                     : std::make_unique<engine::Image>(resources_.picture(file), size);
    return parent.insert(std::move(image), screen_.content().center());
}

std::unique_ptr<engine::BitmapText> ZQUI::newBitmapText(const BitmapTextOptions& options)
{
    auto text = std::make_unique<engine::BitmapText>(options.text, bitmapFont(options.fontName),
                                                     spacingOf(options.fontName));
    text->setPosition(options.position);
    text->setScale(textScale());
    return text;
}

void ZQUI::registerGlobalFont(std::shared_ptr<const engine::BitmapFont> font, const std::string& name)
{
    // This also replaces a font already loaded under that name. A null font leaves the entry
    // empty, so the next request loads from the resources.
    fonts_[name] = std::move(font);
}

std::shared_ptr<const engine::BitmapFont> ZQUI::bitmapFont(const std::string& name)
{
    // A new name gets an empty entry here, and the reference lets the assignment below fill it for
    // later calls.
    auto& font = fonts_[name];
    if (font)
        return font;

    const auto variant = resources_.variantOf(name + ".fnt").value_or(engine::ImageVariant{});
    const std::filesystem::path file = name + variant.suffix + ".fnt";
    const auto description = files_.read({file, engine::Folder::resources});
    engine::require(description.has_value(), "ERROR : ZQUI : newBitmapText - cant find font " + name);

    // Page names are relative to the font's folder: for the font "fonts/big", the page "big.png"
    // is "fonts/big.png".
    const auto loadPage = [&](const std::string& page) {
        return resources_.picture(file.parent_path() / page);
    };
    font = std::make_shared<engine::BitmapFont>(*description, loadPage);
    return font;
}

engine::BitmapSpacing ZQUI::spacingOf(const std::string& fontName) const
{
    const auto found = configBitmapFont_.find(fontName);
    if (found == configBitmapFont_.end())
        return {};
    const ZQBitmapFontSpacing& spacing = found->second;
    // This uses the same density test as textScale(), so the doubled spacing goes with the scale
    // of 0.5.
    return isDoubleDensity() ? engine::BitmapSpacing{spacing.charSpacing2x, spacing.spaceWidth2x}
                             : engine::BitmapSpacing{spacing.charSpacing, spacing.spaceWidth};
}

} // namespace zq

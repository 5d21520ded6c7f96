// The factory's texts and images. Its other themes have a file each.

#include "zqlibrary/ui/ZQStyle.h"

#include "engine/Engine.h"
#include "zqlibrary/ui/ZQBuildOrFail.h"

namespace zq {

namespace {

std::string cantFindImage(const ZQFrame& name)
{
    const auto* number = std::get_if<int>(&name);
    return "ERROR : ZQStyle : newImage - cant find image " +
           (number ? std::to_string(*number) : std::get<std::string>(name));
}

// Turns a null image into an error that names the frame, so a failed lookup is not mistaken for a
// descriptor that names nothing.
std::unique_ptr<engine::DisplayObject> newFrameImage(const ZQUtil& util, const ZQSheetFrame& frame)
{
    auto image = util.imageFromImageSheet(util.newImageSheet(frame.imageSheet, frame.sheetInfo), frame.name);
    if (!image)
        throw engine::Error{cantFindImage(frame.name)};
    return image;
}

std::unique_ptr<engine::DisplayObject> newFileImage(const engine::Resources& resources,
                                                    const ZQImageFile& file)
{
    // Decided before the picture is looked up, so a file without a size gives null even if its
    // name is wrong.
    if (!file.size)
        return nullptr;
    try {
        return std::make_unique<engine::Image>(resources.picture(file.name), *file.size);
    } catch (const engine::Error&) {
        // Replaces the engine's error, so that files and sheet frames fail with the same wording.
        throw engine::Error{cantFindImage(file.name)};
    }
}

} // namespace

// The bus, the resources, the util and the members of motion are held by reference and must
// outlive the style. The config is moved in and owned here.
ZQStyle::ZQStyle(engine::Engine& engine, const ZQUtil& util, Motion motion, ZQStyleConfig config)
    : bus_{engine.bus},
      resources_{engine.resources},
      screen_{engine.screen},
      util_{util},
      motion_{motion},
      config_{std::move(config)}
{
}

std::unique_ptr<engine::Text> ZQStyle::newText(const ZQTextOptions& options) const
{
    // Refers to a record inside the options or inside config_, so nothing is copied.
    const auto& style =
        resolve(options.style, config_.text, "ERROR : ZQStyle : newText - Trying to apply a nil style");
    engine::TextOptions look{.color = style.color, .align = options.align};
    // One given side is enough for a box, and the other becomes 0: a width of 200 alone gives 200
    // by 0. With neither, the box is left unset.
    if (options.width || options.height)
        look.box = engine::Size{options.width.value_or(0), options.height.value_or(0)};

    auto text =
        std::make_unique<engine::Text>(options.label.text, resources_.font(style.font, style.size), look);
    text->setPosition(options.position);
    return text;
}

std::unique_ptr<engine::DisplayObject> ZQStyle::newImage(const ZQImageDescriptor& image) const
{
    if (const auto* frame = std::get_if<ZQSheetFrame>(&image))
        return newFrameImage(util_, *frame);
    if (const auto* file = std::get_if<ZQImageFile>(&image))
        return newFileImage(resources_, *file);
    const auto* build = std::get_if<ZQImageBuilder>(&image);
    // Both checks are needed, as the builder may be present but empty, and calling an empty
    // std::function throws.
    return build && *build ? (*build)() : nullptr;
}

// Frames and files take the background versions in the util, so a file needs no size here, unlike
// in newImage. Anything else falls through to newImage, and a builder's image comes back just as
// it was built.
std::unique_ptr<engine::DisplayObject> ZQStyle::newBackgroundImage(const ZQImageDescriptor& image) const
{
    if (const auto* frame = std::get_if<ZQSheetFrame>(&image))
        return util_.bgImageFromImageSheet(util_.newImageSheet(frame->imageSheet, frame->sheetInfo),
                                           frame->name);
    if (const auto* file = std::get_if<ZQImageFile>(&image))
        return util_.bgImageFromImageName(file->name);
    return newImage(image);
}

std::unique_ptr<ZQTiledImage> ZQStyle::newTiledImage(const ZQTiledImageOptions& options) const
{
    // The lambda refers to the caller's options and to this style, so it may run only while both
    // exist.
    return std::make_unique<ZQTiledImage>([&] { return newImage(options.image); },
                                          engine::Point{options.tileOffsetX, options.tileOffsetY},
                                          engine::Size{options.width, options.height});
}

std::unique_ptr<ZQTiledSprite> ZQStyle::newTiledSprite(const ZQTiledSpriteOptions& options) const
{
    // Makes a fresh sprite at each call, with its sequence chosen before it is handed over. It
    // refers to the caller's options, so it must not be called after they are gone.
    const auto newTile = [&] {
        auto sprite = util_.newSprite(options.imageSheet, options.sequenceData);
        sprite->setSequence(options.sequenceName);
        return sprite;
    };
    return std::make_unique<ZQTiledSprite>(newTile, engine::Point{options.tileOffsetX, options.tileOffsetY},
                                           engine::Size{options.width, options.height});
}

std::unique_ptr<engine::DisplayObject> ZQStyle::newRequiredImage(const ZQImageDescriptor& image,
                                                                 std::string_view problem) const
{
    return buildOrFail([&] { return newImage(image); }, problem);
}

std::optional<engine::Mask> ZQStyle::maskFrom(const std::optional<std::string>& file) const
{
    // Without a file name no mask is read and the result is empty.
    return file ? std::optional{resources_.mask(*file)} : std::nullopt;
}

engine::Size ZQStyle::sizeOrScreen(std::optional<double> width, std::optional<double> height) const
{
    // Each side falls back by itself: a width of 200 without a height gives 200 by the full screen
    // height.
    return {width.value_or(screen_.screenWidth), height.value_or(screen_.screenHeight)};
}

} // namespace zq

/*
 * Turns sheet descriptions and picture files into images and sprites sized for the current screen.
 * Descriptions are parsed on first use and cached, newImageSheet pairs one with its picture, and
 * pictureOf takes a frame from the pair by name or number. Images from a sheet are scaled by
 * imageScaleFactor, while backgrounds go through covering to fill the screen. The free functions
 * list frame names and numbers, and find a smallest number.
 */
#include "zqlibrary/foundation/ZQUtil.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

namespace zq {

namespace {

constexpr int kDiscardedDraws = 3;
constexpr double kMinElementBound = 10000;

engine::ImageVariant servedVariant(const engine::Screen& screen, const std::vector<std::string>& suffixes)
{
    // The screen's order of variants decides which one wins, not the order of the suffixes.
    for (const auto& variant : screen.imageVariants())
        if (std::ranges::find(suffixes, variant.suffix) != suffixes.end())
            return variant;
    return {};
}

engine::Size rounded(engine::Size size)
{
    return {std::round(size.width), std::round(size.height)};
}

std::optional<engine::Picture> pictureOf(const ZQImageSheet& sheet, const ZQFrame& frame)
{
    engine::require(sheet.sheetInfo, "ERROR : ZQUtil : imageFromImageSheer - missing input ");
    const auto* name = std::get_if<std::string>(&frame);
    // Frame numbers start at 1, so an unknown name becomes 0 and fails the range test below. In a
    // sheet of 12 frames, 1 and 12 pass, while 0 and 13 give nothing.
    const int number = name ? sheet.sheetInfo->getFrameIndex(*name).value_or(0) : std::get<int>(frame);
    if (number < 1 || number > sheet.imageSheet.frameCount())
        return std::nullopt;
    return sheet.imageSheet.frame(number);
}

} // namespace

ZQUtil::ZQUtil(engine::Engine& engine, const ZQContentConfig& config)
    : engine_{engine},
      variant_{servedVariant(engine.screen, config.sheetSuffixes)},
      backgroundSize_{config.bgWidth, config.bgHeight}
{
    // Seeding must come before the draws. Later users of the generator start after the discarded
    // ones, so changing their count shifts what a given seed produces.
    engine.random.seed(engine.launchSeed);
    for (int draw = 0; draw < kDiscardedDraws; ++draw)
        engine.random.uniform();
}

const ZQSheetInfo& ZQUtil::scaledImageSheet(std::string_view sheetName) const
{
    if (const auto loaded = descriptors_.find(sheetName); loaded != descriptors_.end())
        return loaded->second;

    // The sheet name ui.buttons becomes ui/buttons, followed by the image suffix and .json.
    std::string file{sheetName};
    std::ranges::replace(file, '.', '/');
    file += imageSuffix() + ".json";
    auto info = ZQSheetInfo::parse(engine_.files.read({file, engine::Folder::resources}).value_or(""));
    engine::require(info.has_value(),
                    fmt::format("ERROR : ZQUtil : scaledImageSheet - {} is missing or damaged", file));
    return descriptors_.emplace(sheetName, std::move(*info)).first->second;
}

ZQImageSheet ZQUtil::newImageSheet(const ZQImageSource& image, const ZQSheetSource& sheet) const
{
    const auto* name = std::get_if<std::string>(&sheet);
    // For a sheet given by name, info points into descriptors_, so the result depends on this
    // object's cache.
    const auto* info = name ? &scaledImageSheet(*name) : std::get<const ZQSheetInfo*>(sheet);
    engine::require(info, "ERROR : ZQUtil : newImageSheet - sheetInfo could not be created");

    const auto* file = std::get_if<std::string>(&image);
    if (!file)
        return {std::get<engine::ImageSheet>(image), info};
    engine::require(engine_.resources.variantOf(*file).has_value(),
                    "ERROR : ZQUtil : newImageSheet - imageSheet could not be created");
    return {engine_.resources.sheet(*file, info->getSheet().frames), info};
}

std::optional<engine::Size> ZQUtil::imageFromImageSheetSize(const ZQImageSheet& sheet,
                                                            const ZQFrame& frame) const
{
    const auto picture = pictureOf(sheet, frame);
    if (!picture)
        return std::nullopt;
    // Halves round away from zero: 33 by 21 pixels at a factor of 0.5 come to 16.5 by 10.5, hence
    // 17 by 11.
    return rounded(picture->pixels.size() * imageScaleFactor());
}

std::unique_ptr<engine::Image> ZQUtil::imageFromImageSheet(const ZQImageSheet& sheet,
                                                           const ZQFrame& frame) const
{
    const auto picture = pictureOf(sheet, frame);
    if (!picture)
        return nullptr;
    return std::make_unique<engine::Image>(*picture, *imageFromImageSheetSize(sheet, frame));
}

std::unique_ptr<engine::Image> ZQUtil::bgImageFromImageSheet(const ZQImageSheet& sheet,
                                                             const ZQFrame& frame) const
{
    const auto picture = pictureOf(sheet, frame);
    if (!picture)
        return nullptr;
    return std::make_unique<engine::Image>(*picture, rounded(covering(picture->pixels.size())));
}

std::unique_ptr<engine::Image> ZQUtil::bgImageFromImageName(const std::string& file) const
{
    // Stretched to cover a wide screen, the picture needs more pixels than the screen's density asks for.
    const engine::Size size = covering(backgroundSize_);
    // On a screen of 600 by 600, a background of 400 by 600 grows to 600 by 900, so the
    // magnification is 1.5. When the background shrinks instead, it stays at 1.
    const double magnification = std::max(1.0, size.width / backgroundSize_.width);
    auto image =
        std::make_unique<engine::Image>(engine_.resources.magnifiedPicture(file, magnification), size);
    image->setPosition(engine_.screen.content().center());
    return image;
}

std::unique_ptr<engine::Sprite> ZQUtil::newSprite(engine::ImageSheet imageSheet,
                                                  std::vector<engine::SpriteSequence> sequences) const
{
    return std::make_unique<engine::Sprite>(engine_.bus, std::move(imageSheet), std::move(sequences),
                                            imageScaleFactor());
}

engine::Size ZQUtil::covering(engine::Size size) const
{
    const auto screen = engine_.screen.visible();
    // The larger ratio fills both directions and lets the picture run over in one, where the
    // smaller would leave a gap. Neither side of the size may be zero, as both are divisors.
    return size * std::max(screen.width() / size.width, screen.height() / size.height);
}

std::vector<int> frameIndexesFromImageSheetByName(const ZQSheetInfo& sheet,
                                                  const std::vector<std::string>& names)
{
    std::vector<int> numbers;
    // Unknown names are left out, so the result can be shorter than the names, and positions need
    // not match.
    for (const auto& name : names)
        if (const auto number = sheet.getFrameIndex(name))
            numbers.push_back(*number);
    return numbers;
}

std::vector<std::string> numberedImageNames(std::string_view format, int first, int last, int step)
{
    engine::require(step != 0, "ERROR : ZQUtil : numberedImageNames - step is zero");
    std::vector<std::string> names;
    // The sign of the step picks the end test: walk%02d from 1 to 5 by 2 gives walk01, walk03 and
    // walk05, and from 5 to 1 by -2 the reverse. A range that runs against the step gives no
    // names.
    for (int counter = first; step > 0 ? counter <= last : counter >= last; counter += step)
        names.push_back(fmt::sprintf(format, counter));
    return names;
}

std::vector<int> frameIndexesFromImageSheetByFormat(const ZQSheetInfo& sheet, std::string_view format,
                                                    int first, int last, int step)
{
    return frameIndexesFromImageSheetByName(sheet, numberedImageNames(format, first, last, step));
}

double minElement(std::span<const double> numbers)
{
    // The bound also caps the result: 12000 and 15000 give 10000, as an empty list does.
    return numbers.empty() ? kMinElementBound : std::min(std::ranges::min(numbers), kMinElementBound);
}

} // namespace zq

#pragma once

#include "engine/display/Assets.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"
#include "zqlibrary/foundation/ZQSheetInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Engine;
}

namespace zq {

/// The plain name of an image file ("assets/General/General-sheet.png"), or a sheet made from one.
using ZQImageSource = std::variant<std::string, engine::ImageSheet>;
/// The plain name of a descriptor ("assets.General.General-sheet"), or a loaded one.
using ZQSheetSource = std::variant<std::string, const ZQSheetInfo*>;
/// The name of a frame, or its number counted from 1.
using ZQFrame = std::variant<std::string, int>;

/// A sheet image with its descriptor. Cheap to copy, and good for as long as the `ZQUtil` lives.
struct ZQImageSheet {
    engine::ImageSheet imageSheet;
    const ZQSheetInfo* sheetInfo;
};

/// Turns sheets and image files into display objects that have the same size in content units
/// whichever variant the screen's density selects. Making it also seeds the random generator.
///
///     const auto hud = util.newImageSheet("assets/Game/Hud-sheet.png", "assets.Game.Hud-sheet");
///     group.insert(util.imageFromImageSheet(hud, "hand"), position);
class ZQUtil {
public:
    explicit ZQUtil(engine::Engine& engine, const ZQContentConfig& config = {});
    ZQUtil(const ZQUtil&) = delete;
    ZQUtil& operator=(const ZQUtil&) = delete;

    /// The variant in which sheets are loaded, and its content units per sheet pixel.
    [[nodiscard]] const std::string& imageSuffix() const { return variant_.suffix; }
    [[nodiscard]] double imageScaleFactor() const { return 1 / variant_.factor; }

    /// The descriptor in that variant, loaded once. One that is missing or damaged is an `Error`.
    [[nodiscard]] const ZQSheetInfo& scaledImageSheet(std::string_view sheetName) const;
    [[nodiscard]] ZQImageSheet newImageSheet(const ZQImageSource& image, const ZQSheetSource& sheet) const;

    // These give nothing or null for a frame that the sheet lacks.

    /// In whole content units.
    [[nodiscard]] std::optional<engine::Size> imageFromImageSheetSize(const ZQImageSheet& sheet,
                                                                      const ZQFrame& frame) const;
    [[nodiscard]] std::unique_ptr<engine::Image> imageFromImageSheet(const ZQImageSheet& sheet,
                                                                     const ZQFrame& frame) const;
    /// Large enough to cover the screen. The caller places it.
    [[nodiscard]] std::unique_ptr<engine::Image> bgImageFromImageSheet(const ZQImageSheet& sheet,
                                                                       const ZQFrame& frame) const;

    /// Covers the screen, and is centred on it.
    [[nodiscard]] std::unique_ptr<engine::Image> bgImageFromImageName(const std::string& file) const;
    /// At a scale of 1 it has the same size in every variant.
    [[nodiscard]] std::unique_ptr<engine::Sprite>
    newSprite(engine::ImageSheet imageSheet, std::vector<engine::SpriteSequence> sequences) const;

private:
    [[nodiscard]] engine::Size covering(engine::Size size) const;

    engine::Engine& engine_;
    engine::ImageVariant variant_;
    engine::Size backgroundSize_;
    mutable std::map<std::string, ZQSheetInfo, std::less<>> descriptors_;
};

/// The numbers of these frames, in the same order. Names that the sheet lacks are left out.
[[nodiscard]] std::vector<int> frameIndexesFromImageSheetByName(const ZQSheetInfo& sheet,
                                                                const std::vector<std::string>& names);
/// Applies a printf format with one number, such as "walk%02d", to each of `first` to `last`.
[[nodiscard]] std::vector<std::string> numberedImageNames(std::string_view format, int first, int last,
                                                          int step = 1);
[[nodiscard]] std::vector<int> frameIndexesFromImageSheetByFormat(const ZQSheetInfo& sheet,
                                                                  std::string_view format, int first,
                                                                  int last, int step = 1);

/// The smallest of the numbers and 10000.
[[nodiscard]] double minElement(std::span<const double> numbers);

/// Whether the value is one of the engine's plain display objects, which sprites are not.
template <typename T>
[[nodiscard]] bool isDisplayObject(const T& value)
{
    if constexpr (std::derived_from<T, engine::DisplayObject>)
        return !dynamic_cast<const engine::Sprite*>(static_cast<const engine::DisplayObject*>(&value));
    else
        return false;
}

} // namespace zq

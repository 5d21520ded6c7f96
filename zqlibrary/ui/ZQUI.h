#pragma once

#include "engine/display/BitmapText.h"
#include "engine/display/Shapes.h"
#include "zqlibrary/foundation/ZQDevices.h"
#include "zqlibrary/ui/ZQImageButton.h"
#include "zqlibrary/ui/ZQLabel.h"
#include "zqlibrary/ui/ZQParagraph.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace zq {

/// The spacing of one bitmap font, on screens of single and of double density.
struct ZQBitmapFontSpacing {
    double charSpacing = 0;
    std::optional<double> spaceWidth;
    double charSpacing2x = 0;
    std::optional<double> spaceWidth2x;
};

/// By the font's name.
using ZQBitmapFontConfig = std::map<std::string, ZQBitmapFontSpacing>;

/// Makes display objects that need no style tables, as the library's own pages do.
class ZQUI {
public:
    struct BitmapTextOptions {
        /// A registered font, or else the resource "<fontName>.fnt", in the screen's image variant.
        std::string fontName;
        engine::Point position;
        std::string text;
    };

    ZQUI(engine::Engine& engine, const ZQDevices& platform, ZQBitmapFontConfig configBitmapFont = {});

    [[nodiscard]] std::unique_ptr<ZQImageButton> newImageButton(ZQImageButton::Options options);
    [[nodiscard]] std::unique_ptr<ZQLabel> newLabel(const ZQLabel::Options& options) const;
    [[nodiscard]] std::unique_ptr<ZQParagraph> newParagraph(std::string_view text, std::size_t lineLimit,
                                                            const ZQParagraph::Options& options) const;
    [[nodiscard]] std::unique_ptr<ZQParagraph> newParagraph(std::string_view text, std::size_t lineLimit,
                                                            double size) const;
    /// Adds a picture for the whole screen to `parent`. Android and the iPad have files of their own.
    engine::Image& newDeviceImage(engine::Group& parent, const std::string& file, engine::Size size) const;

    [[nodiscard]] std::unique_ptr<engine::BitmapText> newBitmapText(const BitmapTextOptions& options);
    /// From now on, that name means this font.
    void registerGlobalFont(std::shared_ptr<const engine::BitmapFont> font, const std::string& name);

private:
    [[nodiscard]] bool isDoubleDensity() const { return screen_.density() > 1; }
    [[nodiscard]] double textScale() const { return isDoubleDensity() ? 0.5 : 1; }
    [[nodiscard]] std::shared_ptr<const engine::BitmapFont> bitmapFont(const std::string& name);
    [[nodiscard]] engine::BitmapSpacing spacingOf(const std::string& fontName) const;

    const engine::Resources& resources_;
    const engine::Files& files_;
    const engine::Screen& screen_;
    const ZQDevices& platform_;
    ZQBitmapFontConfig configBitmapFont_;
    std::map<std::string, std::shared_ptr<const engine::BitmapFont>> fonts_;
};

} // namespace zq

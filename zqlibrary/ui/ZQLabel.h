#pragma once

#include "engine/display/Group.h"
#include "engine/runtime/Resources.h"
#include "zqlibrary/ui/ZQAnchoredText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zq {

/// A line of text with an optional shadow, aligned in its bounds. `ZQUI::newLabel` makes it.
class ZQLabel : public engine::Group {
public:
    struct Options {
        /// The text is centred on their top edge. Without them the label stays empty.
        std::optional<engine::Bounds> bounds;
        std::string text;
        double size = 20;
        std::string font{engine::kSystemFontBold};
        engine::Color textColor = engine::kWhite;
        engine::TextAlign align = engine::TextAlign::center;
        bool shadow = false;
        double shadowOffSetY = 1;
    };

    ZQLabel(const engine::Resources& resources, const Options& options);

    void setText(const std::string& text);
    /// Leaves the shadow as it is.
    void setTextColor(std::uint8_t red = 255, std::uint8_t green = 255, std::uint8_t blue = 255,
                      std::uint8_t alpha = 255);

private:
    std::vector<ZQAnchoredText> copies_; ///< The text itself is the last.
};

} // namespace zq

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// What there is to read in an HTML page, without its scripts, styles and pictures.
struct WebPage {
    struct Block {
        std::string text;
        bool isHeading = false;
        std::optional<std::string> link; ///< It may be relative.

        friend bool operator==(const Block&, const Block&) = default;
    };

    /// Of a long page only the start is read. Nothing when even that is too tangled to read quickly.
    [[nodiscard]] static std::optional<WebPage> parse(std::string_view html);

    std::string title;
    std::vector<Block> blocks;
};

} // namespace desktop

#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace zq {

/// What a text shows: words, or a number in its plain decimal form.
struct ZQCaption {
    ZQCaption() = default;
    ZQCaption(std::convertible_to<std::string_view> auto const& words) : text{std::string_view{words}} {}
    ZQCaption(std::integral auto number) : text{std::to_string(number)} {}
    ZQCaption(double number);

    std::string text;
};

} // namespace zq

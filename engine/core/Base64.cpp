/*
 * Encodes bytes three at a time, packing each group into 24 bits and cutting those into four
 * digits of six.
 */
#include "engine/core/Base64.h"

namespace engine {

std::string toBase64(std::string_view bytes)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        unsigned bits = 0;
        for (std::size_t index = 0; index < 3; ++index)
            bits = bits << 8 | (index < group.size() ? static_cast<unsigned char>(group[index]) : 0U);
        // A group of n bytes gives n + 1 digits: "M" becomes 0x4D0000, whose first digits are 19
        // and 16, hence "TQ==".
        for (std::size_t index = 0; index < 4; ++index)
            text += index <= group.size() ? kDigits[bits >> (18 - 6 * index) & 0x3F] : '=';
    }
    return text;
}

} // namespace engine

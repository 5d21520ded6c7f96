/*
 * Bounds an answer's size before it is parsed, cuts text between characters, and passes only web
 * and store addresses on to the system.
 */
#include "engine/services/OutsideInput.h"

#include "engine/core/Json.h"
#include "engine/core/Url.h"
#include "engine/host/System.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<nlohmann::json> parseAnswer(std::string_view text)
{
    constexpr std::size_t kLongestAnswer = 512 << 10;
    return text.size() <= kLongestAnswer ? parseJson(text) : std::nullopt;
}

std::string_view shortened(std::string_view text, std::size_t bytes)
{
    // Bytes of the form 10xxxxxx continue a character. Cutting "aé", three bytes long, at 2 would
    // split the "é", so the cut moves back to 1 and leaves "a".
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    while (bytes > 0 && bytes < text.size() && continuesCharacter(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

bool openLink(System& system, const std::string& link)
{
    const auto url = Url::parse(link);
    if (!url || !(url->isWeb() || url->isStore())) {
        system.print("WARNING : openLink - not a web or store address!");
        return false;
    }
    const bool opened = system.openUrl(link);
    if (!opened)
        system.print("WARNING : openLink - no program to open the address!");
    return opened;
}

} // namespace engine

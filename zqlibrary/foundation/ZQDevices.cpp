/*
 * Works out the platform flags by comparing the lower-cased platform name, which is declared first
 * and so is ready when they are initialised.
 */
#include "zqlibrary/foundation/ZQDevices.h"

#include <algorithm>
#include <cctype>

namespace zq {

namespace {

std::string lowerCase(std::string text)
{
    // Going through unsigned char matters because std::tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return text;
}

} // namespace

ZQDevices::ZQDevices(const engine::System& system)
    : name{lowerCase(system.platformName())},
      android{name == "android"},
      ios{name == "iphone os"},
      win{name == "win"},
      mac{name == "mac os x"},
      iPad{system.model() == "iPad"}
{
}

} // namespace zq

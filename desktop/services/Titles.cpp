/*
 * Makes a display title from the part of an identifier after its last dot, or from all of it
 * without one; an identifier that ends in a dot gives an empty title.
 */
#include "desktop/services/Titles.h"

#include <algorithm>
#include <cctype>

namespace desktop {

std::string titleOf(std::string_view identifier)
{
    const auto dot = identifier.rfind('.');
    std::string title{dot == std::string_view::npos ? identifier : identifier.substr(dot + 1)};
    std::ranges::replace(title, '_', ' ');
    if (!title.empty())
        title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
    return title;
}

} // namespace desktop

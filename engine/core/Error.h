#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A mistake from which the program cannot go on. The host prints the text, lets the saves happen
/// and exits with status 1.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Stops the program with `text` unless `condition` holds.
inline void require(bool condition, std::string_view text)
{
    if (!condition)
        throw Error{std::string{text}};
}

} // namespace engine

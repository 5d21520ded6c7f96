#pragma once

#include "engine/host/System.h"

#include <string>

namespace zq {

/// The platform that the game runs on. On any but these four, none of their flags is set.
struct ZQDevices {
    explicit ZQDevices(const engine::System& system);

    std::string name; ///< In lower case.
    bool android;
    bool ios;
    bool win;
    bool mac;
    bool iPad;
};

} // namespace zq

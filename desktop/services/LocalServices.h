#pragma once

#include "engine/services/Services.h"

namespace engine {
class Engine;
}

namespace desktop {

/// Owns the stand-ins that do on a PC what a phone's outside services do. It is made after the
/// engine and before the program, and outlives the program.
class LocalServices {
public:
    explicit LocalServices(engine::Engine& engine);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    [[nodiscard]] engine::Services& services() { return services_; }

private:
    engine::Services services_;
};

} // namespace desktop

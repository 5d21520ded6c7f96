#pragma once

namespace engine {

class Analytics;
class ServiceSettings;

/// A phone's outside services, as the host provides them. They outlive the program.
struct Services {
    const ServiceSettings* settings = nullptr;
    Analytics* analytics = nullptr;
};

} // namespace engine

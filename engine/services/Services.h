#pragma once

namespace engine {

class Analytics;
class GameNetwork;
class ServiceSettings;
class Store;

/// A phone's outside services, as the host provides them. They outlive the program.
struct Services {
    const ServiceSettings* settings = nullptr;
    Analytics* analytics = nullptr;
    Store* store = nullptr;
    GameNetwork* gameNetwork = nullptr;
};

} // namespace engine

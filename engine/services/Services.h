#pragma once

namespace engine {

class AdMediation;
class Analytics;
class GameNetwork;
class Interstitials;
class Notifications;
class ServiceSettings;
class SocialNetwork;
class Store;
class WebPopup;
struct RemoteNotification;

/// A phone's outside services, as the host provides them. They outlive the program.
struct Services {
    const ServiceSettings* settings = nullptr;
    Analytics* analytics = nullptr;
    Store* store = nullptr;
    GameNetwork* gameNetwork = nullptr;
    AdMediation* adMediation = nullptr;
    SocialNetwork* socialNetwork = nullptr;
    WebPopup* webPopup = nullptr;
    Notifications* notifications = nullptr;
    Interstitials* interstitials = nullptr; ///< The only one that a host may lack.

    /// The push from which the player opened the program, or null.
    const RemoteNotification* launchNotification = nullptr;
};

} // namespace engine

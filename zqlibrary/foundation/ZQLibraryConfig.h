#pragma once

#include "engine/core/Geometry.h"
#include "engine/runtime/Screen.h"

#include <string>
#include <vector>

namespace zq {

/// What concerns the library as a whole. An identifier that is not set is empty.
struct ZQLibraryConfig {
    bool debug = false;
    std::string appstoreID;
    std::string androidBundle;
    std::string libPath = "zqlibrary.";
    std::string libAssetsFolder = "zqlibrary/ZQAssets/";
};

/// What a game asks of the device, and the sizes for which its pictures were made.
struct ZQContentConfig {
    enum class NotificationType { badge, sound, alert };

    engine::ContentSettings content;
    /// The design size of a full-screen background image.
    double bgWidth = 512;
    double bgHeight = 384;
    /// The variants besides the plain one in which the sheets exist. A screen that selects another
    /// is served with the next lower of these.
    std::vector<std::string> sheetSuffixes{"-ipad"};
    /// For which a phone asks the player's permission.
    std::vector<NotificationType> notificationTypes;
};

} // namespace zq

#pragma once

#include "zqlibrary/foundation/ZQLibraryConfig.h"

namespace starter {

/// The content settings. All positions are in units of the content area, whatever the screen.
[[nodiscard]] inline zq::ZQContentConfig contentConfig()
{
    using enum zq::ZQContentConfig::NotificationType;
    return {
        .content = {.width = 320,
                    .height = 480,
                    .fps = 60,
                    .imageVariants = {{.suffix = "-ipad", .minimumScale = 1.5, .factor = 2},
                                      {.suffix = "-ipadhd", .minimumScale = 4, .factor = 4}}},
        .bgWidth = 512,
        .bgHeight = 384,
        .notificationTypes = {badge, sound, alert},
    };
}

} // namespace starter

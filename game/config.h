#pragma once

#include "game/Library.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"

namespace kelvane {

/// The content settings: the host reads them at launch, and the library's image functions after it.
[[nodiscard]] inline ZQContentConfig contentConfig()
{
    using enum ZQContentConfig::NotificationType;
    return {
        .content = {.width = 320,
                    .height = 480,
                    .fps = 60,
                    .imageVariants = {{.suffix = "-ipad", .minimumScale = 1.5, .factor = 2},
                                      {.suffix = "-ipadhd", .minimumScale = 4, .factor = 4}}},
        .bgWidth = 512,
        .bgHeight = 384,
        .sheetSuffixes = {"-ipad"},
        .notificationTypes = {badge, sound, alert},
    };
}

} // namespace kelvane

#pragma once

#include "engine/services/ServiceSettings.h"
#include "game/Library.h"
#include "zqlibrary/foundation/ZQAnalytics.h"
#include "zqlibrary/foundation/ZQAudio.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

namespace kelvane {

/// How Kelvane configures the library: one table for each module that has any.
struct ZQConfig {
    /// Addresses, identifiers and keys come from `services`; see services.example.json.
    explicit ZQConfig(const engine::ServiceSettings& services);

    ZQLibraryConfig configZQ;
    ZQAnalyticsConfig configZQAnalytics;
    ZQSettingsFileConfig configZQSettingsFile;
    ZQAudioConfig configZQAudio;
};

} // namespace kelvane

#pragma once

#include "engine/services/Analytics.h"
#include "zqlibrary/foundation/ZQDevices.h"

#include <string>
#include <string_view>

namespace zq {

/// The service's key for each platform.
struct ZQAnalyticsConfig {
    std::string iOS;
    std::string android;
};

/// Starts the analytics service and records events with it.
class ZQAnalytics {
public:
    ZQAnalytics(engine::Analytics& service, const ZQDevices& platform, const ZQAnalyticsConfig& config)
        : service_{service}
    {
        service_.start(platform.android ? config.android : config.iOS);
    }

    void recordEvent(std::string_view name) { service_.logEvent(name); }

private:
    engine::Analytics& service_;
};

} // namespace zq

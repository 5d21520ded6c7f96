#pragma once

#include "engine/host/Http.h"
#include "engine/host/System.h"
#include "zqlibrary/foundation/ZQDevices.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <optional>
#include <string>

namespace zq {

inline constexpr char kZQRegistered[] = "kZQRegistered";

/// The address of the install ping on each platform.
struct ZQRegisterConfig {
    std::string iOS;
    std::string android;
};

/// The install ping: one request for each installation, on which nothing depends.
class ZQRegister {
public:
    ZQRegister(engine::Http& http, engine::System& system, ZQSettingsFile& settings,
               const ZQDevices& platform, const std::optional<ZQRegisterConfig>& config);
    ZQRegister(const ZQRegister&) = delete;
    ZQRegister& operator=(const ZQRegister&) = delete;

    /// Sends the ping, unless one has succeeded before.
    void register_();

private:
    void registerListener(const engine::HttpResponse& response);

    engine::Http& http_;
    engine::System& system_;
    ZQSettingsFile& settings_;
    std::optional<std::string> url_; ///< Absent without a configuration.
    engine::Subscription ping_;
};

} // namespace zq

/*
 * Sends one request to the address for the platform and remembers its success in the settings. The
 * stored mark makes later calls return early; a failed request writes nothing, so the next call
 * tries again.
 */
#include "zqlibrary/services/ZQRegister.h"

#include "engine/core/Error.h"

namespace zq {

ZQRegister::ZQRegister(engine::Http& http, engine::System& system, ZQSettingsFile& settings,
                       const ZQDevices& platform, const std::optional<ZQRegisterConfig>& config)
    : http_{http}, system_{system}, settings_{settings}
{
    if (config)
        url_ = platform.android ? config->android : config->iOS;
}

void ZQRegister::register_()
{
    if (settings_.read<bool>(kZQRegistered).value_or(false))
        return;
    // Checked only when a request is due: a missing configuration is an error, while an empty
    // address just prints a warning.
    engine::require(url_.has_value(), "ERROR : ZQRegister : getRegisterURL - configZQRegister not found!");
    if (url_->empty())
        system_.print("WARNING : ZQRegister : register - no url found!");
    else
        ping_ = http_.request({.url = *url_}, [this](const auto& response) { registerListener(response); });
}

void ZQRegister::registerListener(const engine::HttpResponse& response)
{
    if (!response.succeeded()) {
        system_.print("ERROR : ZQRegister : registerListener - Register network request error!");
        return;
    }
    settings_.write(kZQRegistered, true);
    settings_.save();
}

} // namespace zq

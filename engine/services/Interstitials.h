#pragma once

#include "engine/core/Subscription.h"

#include <functional>
#include <string_view>

namespace engine {

/// A native plug-in that shows ads between screens. Not every platform carries one.
class Interstitials {
public:
    virtual ~Interstitials() = default;

    virtual void init(std::string_view appId, std::string_view appSignature) = 0;
    /// While the handle is kept, the plug-in asks before each ad, and shows it only on true.
    virtual Subscription registerShouldShowCallback(std::function<bool()> shouldShow) = 0;
    virtual void showInterstitial(std::string_view location) = 0;
};

} // namespace engine

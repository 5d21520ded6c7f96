#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// How ads are to be shown, and from which networks, as a document on the web says.
struct AdList {
    /// Each new banner moves the banner out to the target and back.
    struct Animation {
        engine::Point target;
        engine::Milliseconds duration{};
    };

    /// The one adapter there is, "image", shows a picture that opens a link. A network of another
    /// name has no addresses, so its requests fail and the next one is tried.
    struct Network {
        double weight = 0;
        double backfillpriority = 0;
        std::string imageUrl;
        std::string fullImageUrl; ///< For a full-screen ad; the banner's picture unless given.
        std::string clickUrl;
    };

    /// Nothing when the text is no ad list. Numbers out of all reason are brought within it.
    [[nodiscard]] static std::optional<AdList> parse(std::string_view text);

    std::optional<Animation> animation;
    engine::Point position;
    engine::Milliseconds adDelay{};
    bool dontScaleOnIPAD = false;
    std::optional<engine::Point> scale;
    std::vector<Network> networks; ///< The enabled ones, in back-fill order.

    /// The networks to try for one ad: one drawn by weight, and then the others.
    [[nodiscard]] std::vector<Network> drawNetworks(engine::Random& random) const;
};

} // namespace desktop

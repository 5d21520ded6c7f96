/*
 * Turns the text of an ad list into an AdList, and picks the order in which the networks are tried
 * for one ad. Parsing goes through listFrom, whose helpers fill gaps and clamp numbers; a JSON
 * exception on the way ends it with nothing, so no half-read list gets out.
 */
#include "desktop/services/AdList.h"

#include "engine/services/OutsideInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace desktop {
namespace {

using nlohmann::json;

constexpr std::size_t kMostNetworks = 16;

/// The value of a field that is missing, and the least and the greatest that it may have.
struct Range {
    double fallback;
    double least;
    double greatest;
};

constexpr Range kCoordinate{0, -10'000, 10'000};
constexpr Range kDuration{0, 0, 60'000};
constexpr Range kDelaySeconds{60, 1, 86'400};
constexpr Range kScale{1, 0.1, 4};
constexpr Range kPercent{0, 0, 100};
// The fallback is also the greatest value, so a network without a priority sorts behind those with
// a lower one.
constexpr Range kPriority{1e6, -1e6, 1e6};

double numberIn(const json& record, const char* key, const Range& range)
{
    return std::clamp(record.value(key, range.fallback), range.least, range.greatest);
}

engine::Point pointIn(const json& record, const char* x, const char* y, const Range& range)
{
    return {numberIn(record, x, range), numberIn(record, y, range)};
}

AdList::Network networkFrom(const json& entry)
{
    AdList::Network network{.weight = numberIn(entry, "weight", kPercent),
                            .backfillpriority = numberIn(entry, "backfillpriority", kPriority)};
    if (entry.at("name") == "image") {
        const json& params = entry.at("networkParams");
        network.imageUrl = params.value("imageUrl", "");
        network.fullImageUrl = params.value("fullImageUrl", network.imageUrl);
        network.clickUrl = params.value("clickUrl", "");
    }
    return network;
}

/// Throws when a field is of the wrong kind, or a required one is missing.
AdList listFrom(const json& document)
{
    AdList list{.position = pointIn(document, "x", "y", kCoordinate),
                .adDelay = std::chrono::duration<double>{numberIn(document, "adDelay", kDelaySeconds)},
                .dontScaleOnIPAD = document.value("dontScaleOnIPAD", false)};
    if (const json& animation = document.at("animation"); animation.value("enabled", false)) {
        list.animation = {pointIn(animation, "targetx", "targety", kCoordinate),
                          engine::Milliseconds{numberIn(animation, "duration", kDuration)}};
    }
    if (document.contains("xscale") && document.contains("yscale"))
        list.scale = pointIn(document, "xscale", "yscale", kScale);

    // The limit counts enabled entries in document order, before the sort, so a later one is left
    // out even if its priority is better.
    for (const json& entry : document.at("networks").get_ref<const json::array_t&>())
        if (entry.value("enabled", true) && list.networks.size() < kMostNetworks)
            list.networks.push_back(networkFrom(entry));
    std::ranges::stable_sort(list.networks, {}, &AdList::Network::backfillpriority);
    return list;
}

} // namespace

std::optional<AdList> AdList::parse(std::string_view text)
{
    try {
        // Text that cannot be parsed becomes a JSON null, on which the first field lookup throws.
        return listFrom(engine::parseAnswer(text).value_or(nullptr));
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

std::vector<AdList::Network> AdList::drawNetworks(engine::Random& random) const
{
    double total = 0;
    for (const Network& network : networks)
        total += network.weight;

    auto order = networks;
    double draw = random.uniform() * total;
    // With weights 50, 30 and 20 and a draw of 60, the first leaves 10 and the second -20, so the
    // second is drawn. When all weights are 0, nothing falls below zero and the order stays.
    const auto drawn =
        std::ranges::find_if(order, [&](const Network& each) { return (draw -= each.weight) < 0; });
    // Only the part up to the drawn network turns: A, B, C with B drawn becomes B, A, C.
    if (drawn != order.end())
        std::rotate(order.begin(), drawn, drawn + 1);
    return order;
}

} // namespace desktop

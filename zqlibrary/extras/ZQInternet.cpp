/*
 * Asks the network one question at construction and lets callers branch on the answer. The
 * constructor starts an HTTP request or a timer, and both end in `onAnswer`, which stores the
 * result and empties the queue that `executeIfInternet` fills until then. Web pop-ups go to the
 * platform's pop-up, or in a simulator to a grey rectangle.
 */
#include "zqlibrary/extras/ZQInternet.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/display/Shapes.h"

#include <utility>

namespace zq {

namespace {

constexpr engine::Color kPlaceholderGrey{100, 100, 100};

} // namespace

void ZQInternet::Branches::take(bool isOnline) const
{
    const Callback& callback = isOnline ? online : offline;
    // Checked only when its branch is chosen, so a missing `offline` callback goes unnoticed while
    // the answer is online.
    engine::require(callback != nullptr, "ERROR : ZQInternet : executeIfInternet - callback not found!");
    callback();
}

ZQInternet::ZQInternet(engine::Engine& engine, engine::WebPopup& platformPopup,
                       const ZQInternetConfig& config)
    : layer_{engine.dialogs.serviceLayer()}, platformPopup_{platformPopup}, simulator_{config.simulator}
{
    if (config.probeAddress.empty()) {
        probe_ = engine.timers.after({}, [this] { onAnswer(false); });
    } else {
        // Even an error page has come over the network.
        probe_ = engine.http.request({.url = config.probeAddress},
                                     [this](const auto& response) { onAnswer(!response.error); });
    }
}

std::optional<bool> ZQInternet::executeIfInternet(Callback online, Callback offline)
{
    const auto answer = internet_;
    Branches branches{std::move(online), std::move(offline)};
    if (answer)
        branches.take(*answer);
    else
        waiting_.push_back(std::move(branches));
    return answer;
}

void ZQInternet::openWebPopup(const engine::Bounds& frame, const std::string& address, Options options)
{
    if (!simulator_) {
        platformPopup_.open(frame, address, std::move(options));
        return;
    }
    if (placeholder_)
        placeholder_->removeSelf();
    placeholder_ = layer_.add<engine::Rect>(frame, kPlaceholderGrey);
}

void ZQInternet::closeWebPopup()
{
    // In a simulator with no rectangle up, the call still reaches the platform's pop-up.
    if (placeholder_)
        placeholder_->removeSelf();
    else
        platformPopup_.close();
}

void ZQInternet::open(const engine::Bounds& frame, const std::string& address, Options options)
{
    openWebPopup(frame, address, std::move(options));
}

void ZQInternet::onAnswer(bool isOnline)
{
    internet_ = isOnline;
    // The queue is moved out first, and `internet_` is already set, so a callback that calls
    // `executeIfInternet` gets its branch at once and does not grow this list. Calls queued as A,
    // B, C run as C, B, A.
    for (auto waiting = std::exchange(waiting_, {}); !waiting.empty(); waiting.pop_back())
        waiting.back().take(isOnline);
}

} // namespace zq

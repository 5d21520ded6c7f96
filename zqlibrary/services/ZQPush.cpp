#include "zqlibrary/services/ZQPush.h"

#include "engine/core/Base64.h"
#include "engine/core/Url.h"
#include "engine/services/OutsideInput.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <utility>

namespace zq {
namespace {

constexpr char kAddressPattern[] = R"(http://\S+)";
constexpr char kDefaultLinkPattern[] = R"([Tt][Rr][Yy]\s[^[:punct:]]*)";
/// Matching takes stack for every character, so the rest of a longer text is dropped.
constexpr std::size_t kLongestAlert = 1024;
constexpr int kViewButton = 2;

std::optional<std::string> firstMatch(const std::string& text, const std::string& pattern)
{
    std::smatch match;
    return std::regex_search(text, match, std::regex{pattern}) ? std::optional{match.str()} : std::nullopt;
}

/// "Try Our Game" becomes "try-our-game".
std::string slugOf(std::string words)
{
    std::ranges::transform(words, words.begin(), [](unsigned char letter) {
        return std::isspace(letter) ? '-' : static_cast<char>(std::tolower(letter));
    });
    return engine::percentEncode(words);
}

} // namespace

ZQPushConfig pushConfigFrom(const engine::ServiceSettings& services, bool debug)
{
    const std::string keys = debug ? "push.debug." : "push.release.";
    return {.serviceURL = services.text("push.host"),
            .appKey = services.text(keys + "appKey"),
            .appSecret = services.text(keys + "appSecret"),
            .makerLinkURL = engine::joinUrl(services.text("push.linkHost"), "")};
}

ZQPush::ZQPush(engine::Notifications& service, engine::Http& http, engine::Dialogs& dialogs,
               engine::System& system, ZQPushConfig config)
    : service_{service}, http_{http}, dialogs_{dialogs}, system_{system}, config_{std::move(config)}
{
    init();
}

void ZQPush::init()
{
    registrations_ = service_.events().subscribe<engine::RemoteRegistration>(
        [this](const auto& registration) { registerDevice(registration.token); });
    pushes_ = service_.events().subscribe<engine::RemoteNotification>(
        [this](const auto& notification) { receivedNotification(notification); });
}

void ZQPush::receivedNotification(const engine::RemoteNotification& notification)
{
    const std::string alert{engine::shortened(notification.alert, kLongestAlert)};
    if (!notification.applicationIsActive) {
        openLinkOf(alert);
        return;
    }
    dialogs_.showAlert({"Push Alert", alert, {"Close", "View"}, lifetime_.guard([this, alert](int button) {
                            if (button == kViewButton)
                                openLinkOf(alert);
                        })});
}

void ZQPush::registerDevice(const std::string& token)
{
    if (config_.serviceURL.empty())
        return;
    registering_ = http_.request(
        {.method = engine::HttpRequest::Method::put,
         .url = engine::joinUrl(config_.serviceURL, "api/device_tokens/" + engine::percentEncode(token)),
         .headers = {{"Authorization",
                      "Basic " + engine::toBase64(config_.appKey + ':' + config_.appSecret)}}},
        [](const engine::HttpResponse&) {});
}

void ZQPush::openLinkOf(const std::string& alert)
{
    if (const auto address = firstMatch(alert, kAddressPattern))
        engine::openLink(system_, *address);
    else if (const auto words = firstMatch(alert, config_.linkRegex.value_or(kDefaultLinkPattern)))
        engine::openLink(system_, config_.linkBaseURL.value_or(config_.makerLinkURL) + slugOf(*words));
}

} // namespace zq

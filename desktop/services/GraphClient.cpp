/*
 * Carries out social requests as HTTP calls to a configured endpoint and reports each outcome as
 * an event. login keeps the listener and asks the player; only an agreement sets loggedIn_, which
 * send checks before it builds a request. request goes straight to send, while showDialog asks
 * first and then posts through it. Events of all kinds leave through answer.
 */
#include "desktop/services/GraphClient.h"

#include "engine/Engine.h"
#include "engine/services/OutsideInput.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace desktop {
namespace {

using Type = engine::SocialEvent::Type;
using Method = engine::HttpRequest::Method;

// Both alerts list the agreeing label second, so this number and the order of the labels must
// change together. Another button counts as a refusal.
constexpr int kAgreeButton = 2;

/// In the server's own words, if it has any.
std::string failureOf(const engine::HttpResponse& response)
{
    if (response.error)
        return fmt::format("The request failed: {}", *response.error);
    // A body that cannot be parsed becomes null, which contains no message. That case and a
    // message that is no string both end in the status text below.
    const auto answer = engine::parseAnswer(response.body).value_or(nullptr);
    const nlohmann::json::json_pointer message{"/error/message"};
    if (answer.contains(message) && answer.at(message).is_string())
        return answer.at(message);
    return fmt::format("The server answered with status {}.", response.status);
}

} // namespace

GraphClient::GraphClient(engine::Engine& engine, const engine::ServiceSettings& settings)
    : engine_{engine},
      endpoint_{settings.text("facebook.graphEndpoint")},
      token_{settings.text("facebook.userToken")}
{
}

void GraphClient::login(const std::string& /*appId*/, const std::vector<std::string>& permissions,
                        Listener listener)
{
    listener_ = std::move(listener);
    if (endpoint_.empty() || token_.empty())
        return answer({Type::error, "Sharing is not set up."});

    const auto onAnswer = [this](int button) {
        // A refusal also ends a log-in that was already in force.
        loggedIn_ = button == kAgreeButton;
        answer(loggedIn_ ? engine::SocialEvent{.type = Type::login, .token = token_}
                         : engine::SocialEvent{.type = Type::loginCancelled});
    };
    engine_.dialogs.showAlert({.title = "Log in",
                               .message = fmt::format("Let this game use your account?\nPermissions: {}",
                                                      fmt::join(permissions, ", ")),
                               .buttons = {"Cancel", "Allow"},
                               .onAnswer = lifetime_.guard(onAnswer)});
}

void GraphClient::logout()
{
    loggedIn_ = false;
    answer({Type::logout});
}

void GraphClient::request(const engine::GraphRequest& request)
{
    send(request, Type::request);
}

void GraphClient::showDialog(const std::string& action, const engine::UrlParameters& params)
{
    if (action != "stream.publish")
        return answer({Type::error, fmt::format("There is no dialog \"{}\".", action)});

    // The log-in is checked only in send, after the player has agreed. params is copied, as the
    // dialog answers after this call has returned.
    const auto onAnswer = [this, params](int button) {
        if (button == kAgreeButton)
            send({"me/feed", Method::post, params}, Type::dialog);
        else
            answer({Type::dialog});
    };
    engine_.dialogs.showAlert({"Share", "Post to your feed?", {"Cancel", "Post"}, lifetime_.guard(onAnswer)});
}

void GraphClient::send(const engine::GraphRequest& request, Type success)
{
    if (!loggedIn_)
        return answer({Type::error, "You are not logged in."});

    engine::HttpRequest web{.method = request.httpMethod,
                            .url = engine::joinUrl(endpoint_, request.path),
                            .headers = {{"Authorization", "Bearer " + token_}}};
    const std::string form = engine::formEncode(request.params);
    // Methods other than get carry the parameters in the body. For get, limit=5 turns the path me
    // into me?limit=5, and me?fields=id into me?fields=id&limit=5.
    if (web.method != Method::get) {
        web.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        web.body = form;
    } else if (!form.empty()) {
        web.url += (request.path.find('?') == std::string::npos ? '?' : '&') + form;
    }
    request_ = engine_.http.request(std::move(web), [this, success](const engine::HttpResponse& response) {
        if (response.succeeded())
            answer({success, response.body});
        else
            answer({Type::error, failureOf(response)});
    });
}

// Posting keeps the listener from running inside the call that caused the event. Before the first
// login there is no listener, and events are dropped.
void GraphClient::answer(engine::SocialEvent event)
{
    // With a copy of the listener, which may log in again and so replace itself.
    if (listener_)
        engine_.timers.post([listener = listener_, event = std::move(event)] { listener(event); });
}

} // namespace desktop

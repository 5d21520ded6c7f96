/*
 * Runs requests to the social network one at a time. The public methods queue a Request; sendNext
 * makes the front one current and hands it to the service, whose events come back through onEvent
 * and end in finish or fail, and both of these start the next. Answers gather in buffer_, which
 * the callbacks receive. Scores and achievements go another way, straight over HTTP through
 * postForUser, which uses the queue just to learn the player's id.
 */
#include "zqlibrary/services/ZQFB.h"

#include "engine/services/OutsideInput.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace zq {
namespace {

using engine::percentEncode;
using nlohmann::json;
using Method = engine::HttpRequest::Method;

constexpr int kAlreadyCompleted = 3501;
/// A list that goes on after this many pages is taken to be endless.
constexpr int kMostPages = 200;
constexpr std::size_t kLongestMessage = 400;
constexpr std::size_t kLongestId = 256;

// Null counts as an error because onAnswer turns text that cannot be parsed into null.
bool isError(const json& answer)
{
    return answer.is_null() || answer == false || !table::at(answer, "error").is_null();
}

engine::UrlParameters parametersOf(const ZQFeedPost& post)
{
    engine::UrlParameters parameters{{"name", post.name},
                                     {"caption", post.caption},
                                     {"link", post.link},
                                     {"picture", post.picture},
                                     {"description", post.description}};
    std::erase_if(parameters, [](const auto& parameter) { return parameter.second.empty(); });
    return parameters;
}

std::optional<std::string> idOf(const json& profile)
{
    const json& id = table::at(profile, "id");
    // An id may come as text or as an integer, and both end up as text. Any other kind gives
    // nothing, as does an id that is empty or longer than 256, and the player then counts as
    // unknown.
    if (!id.is_string() && !id.is_number_integer())
        return std::nullopt;
    std::string text = table::textOf(id);
    if (text.empty() || text.size() > kLongestId)
        return std::nullopt;
    return text;
}

/// What follows the endpoint in a link, or nothing when the link leads anywhere else.
std::optional<std::string> pathBelow(const std::string& endpoint, const std::string& link)
{
    const auto base = engine::Url::parse(engine::joinUrl(endpoint, ""));
    const auto url = engine::Url::parse(link);
    if (!base || !url || !url->text.starts_with(base->text))
        return std::nullopt;
    return url->text.substr(base->text.size());
}

bool completesAchievement(const engine::HttpResponse& response)
{
    const auto answer = engine::parseAnswer(response.body);
    if (response.error || !answer)
        return false;
    // An achievement that was completed before is answered with an error, yet it counts as done,
    // so its code is checked ahead of the general test.
    return table::valueAt<int>(table::at(*answer, "error"), "code") == kAlreadyCompleted ||
           (response.succeeded() && !isError(*answer));
}

} // namespace

ZQFeedPost ZQFeedPost::withScore(int score) const
{
    constexpr std::string_view kPlaceholder = "%d";
    ZQFeedPost post = *this;
    if (const auto place = description.find(kPlaceholder); place != std::string::npos)
        post.description.replace(place, kPlaceholder.size(), std::to_string(score));
    return post;
}

ZQFB::ZQFB(engine::SocialNetwork& service, engine::Http& http, engine::Dialogs& dialogs,
           ZQSettingsFile& settings, ZQFBConfig config)
    : service_{service},
      http_{http},
      dialogs_{dialogs},
      settings_{settings},
      config_{std::move(config)},
      buffer_{std::make_unique<json>(json::array())}
{
}

// The header only declares the json type, so the destructor, which frees buffer_, has to be
// defined here where the type is complete.
ZQFB::~ZQFB() = default;

void ZQFB::login(Callback callback, std::optional<std::vector<std::string>> permissions)
{
    // Only a missing list falls back to the configured permissions; an empty one is used as it is.
    send({.type = Type::login,
          .permission = std::move(permissions).value_or(config_.permissions),
          .callback = std::move(callback)});
}

void ZQFB::logout(Callback callback)
{
    send({.type = Type::logout, .callback = std::move(callback)});
}

bool ZQFB::didLogin() const
{
    // This is the saved flag and not loggedIn_, which starts out false in every run. It can be
    // true while sendNext still has to log in first.
    return settings_.read<bool>(kZQFBDidLogin).value_or(false);
}

void ZQFB::postToWall(const ZQFeedPost& post, std::optional<Callback> callback, const std::string& userId)
{
    // An empty Callback is not the same as none: it replaces the alert and so keeps the post
    // silent.
    if (!callback)
        callback = Callback{[this] { dialogs_.showAlert({"Share on Facebook", "Message posted!", {"Ok"}}); }};
    send({.graph = {percentEncode(userId) + "/feed", Method::post, parametersOf(post)},
          .callback = std::move(*callback)});
}

void ZQFB::postPhotoToWall(const ZQFeedPost& post, std::optional<Callback> callback,
                           const std::string& userId)
{
    postToWall(post, std::move(callback), userId);
}

void ZQFB::showDialog()
{
    send({.type = Type::dialog, .action = "stream.publish"});
}

void ZQFB::likeObject(const std::string& objectId, Callback callback)
{
    send({.graph = {percentEncode(objectId) + "/likes", Method::post},
          .callback = std::move(callback),
          .cleanbuffer = true});
}

void ZQFB::getPlatformInfo()
{
    send({.graph = {"platform"}, .cleanbuffer = true});
}

void ZQFB::getUserInfo(Callback callback, const std::string& userId)
{
    // The id of anybody else would send the player's scores to that account.
    auto noteId = [this, isPlayer = userId == kMe, callback = std::move(callback)](const json& profile) {
        // The id is set before the callback runs, because postForUser passes its post as that
        // callback and reads the id there.
        if (isPlayer)
            userId_ = idOf(profile);
        callback(profile);
    };
    send({.graph = {percentEncode(userId)},
          .callback = std::move(noteId),
          .cleanbuffer = true,
          .processResponse = Process::keepAnswer});
}

void ZQFB::getUserFriends(Callback callback, const std::string& userId)
{
    send({.graph = {percentEncode(userId) + "/friends"},
          .callback = std::move(callback),
          .cleanbuffer = true,
          .processResponse = Process::collectAll});
}

void ZQFB::getUserFriendsWithApp(Callback callback, const std::string& userId)
{
    // The installed field is requested because collect keeps only the entries in which it is true.
    send({.graph = {percentEncode(userId) + "/friends?fields=name,installed"},
          .callback = std::move(callback),
          .cleanbuffer = true,
          .processResponse = Process::collectInstalled});
}

void ZQFB::setScore(int score, std::function<void()> callback)
{
    postForUser("scores", {{"score", std::to_string(score)}},
                [callback = std::move(callback)](const engine::HttpResponse&) {
                    // Calling an empty std::function throws, and this callback is optional.
                    if (callback)
                        callback();
                });
}

void ZQFB::completeAchievement(const std::string& url, ZQCallback<AchievementResult> callback)
{
    postForUser("achievements", {{"achievement", url}},
                [callback = std::move(callback)](const engine::HttpResponse& response) {
                    callback({.didComplete = completesAchievement(response)});
                });
}

void ZQFB::send(Request request)
{
    queue_.push_back(std::move(request));
    sendNext();
}

void ZQFB::sendNext()
{
    // One request is current until finish or fail clears it, which keeps the order.
    if (current_ || queue_.empty())
        return;
    // The log-in goes ahead of the request that needs it. Its mark tells fail that this request
    // stands right behind it.
    if (!loggedIn_ && queue_.front().type != Type::login)
        queue_.push_front(
            {.type = Type::login, .permission = config_.permissions, .isForFirstWaiting = true});
    current_ = std::move(queue_.front());
    queue_.pop_front();

    // collect appends to the buffer, so it has to start as an empty array. Later pages do not pass
    // through here and therefore add to the same list.
    if (current_->cleanbuffer)
        *buffer_ = json::array();
    switch (current_->type) {
    case Type::login:
        // This handler receives the events of later requests too, since those calls pass none of
        // their own.
        return service_.login(config_.appId, current_->permission,
                              lifetime_.guard([this](const engine::SocialEvent& event) { onEvent(event); }));
    case Type::logout:
        return service_.logout();
    case Type::request:
        return service_.request(current_->graph);
    case Type::dialog:
        return service_.showDialog(current_->action, {});
    }
}

void ZQFB::finish()
{
    // The request is still current while its callback runs, so whatever the callback asks for
    // waits in the queue until sendNext below.
    if (current_)
        current_->callback(*buffer_);
    current_.reset();
    sendNext();
}

// Ends the current request without its callback. If the log-in for waiting requests A and B fails,
// A is dropped, and sendNext then tries a new log-in for B.
void ZQFB::fail(const std::string& message)
{
    dialogs_.showAlert({"FB-Error", std::string{engine::shortened(message, kLongestMessage)}, {"OK"}});
    // Left in the queue, the request would ask for the same log-in again and again.
    if (current_ && current_->isForFirstWaiting)
        queue_.pop_front();
    current_.reset();
    sendNext();
}

void ZQFB::onEvent(const engine::SocialEvent& event)
{
    using enum engine::SocialEvent::Type;
    switch (event.type) {
    case error:
        return fail(event.response);
    case request:
        return onAnswer(event.response);
    case dialog:
        return finish();
    default:
        return onSession(event);
    }
}

// Any event type other than login counts as being logged out.
void ZQFB::onSession(const engine::SocialEvent& event)
{
    loggedIn_ = event.type == engine::SocialEvent::Type::login;
    accessToken_ = event.token;
    if (!loggedIn_) {
        // This has to happen before finish, whose sendNext would otherwise put a new log-in ahead
        // of the waiting requests and ask the player again.
        queue_.clear();
        // The next log-in may be that of another player, so the id must be looked up anew.
        userId_.reset();
    }
    // Saved before finish, so that a log-in callback that asks didLogin sees the new state.
    settings_.write(kZQFBDidLogin, loggedIn_);
    finish();
}

void ZQFB::onAnswer(const std::string& text)
{
    // Everything below reads current_, so an answer that belongs to no request is dropped.
    if (!current_)
        return;
    auto answer = engine::parseAnswer(text).value_or(json{});
    if (isError(answer)) {
        return fail(table::valueAt<std::string>(table::at(answer, "error"), "message")
                        .value_or("The answer could not be read."));
    }
    switch (current_->processResponse) {
    case Process::keepAnswer:
        *buffer_ = std::move(answer);
        // A kept answer ends the request just as finish does; the difference is that the buffer
        // now holds it.
        [[fallthrough]];
    case Process::finish:
        return finish();
    case Process::collectAll:
    case Process::collectInstalled:
        return collect(answer);
    }
}

void ZQFB::collect(const json& page)
{
    const json& entries = table::at(page, "data");
    if (!entries.is_array())
        return fail("The answer holds no list.");
    const bool takesAll = current_->processResponse == Process::collectAll;
    for (const json& entry : entries)
        if (entry.is_object() && (takesAll || table::at(entry, "installed") == true))
            buffer_->push_back(entry);

    const auto link = table::valueAt<std::string>(table::at(page, "paging"), "next");
    const auto path = pathBelow(config_.graphEndpoint, link.value_or(""));
    // The list ends when there is no next link, when the link leads away from the endpoint, or
    // with page 200. In each case the callback gets what has been collected so far.
    if (!path || ++current_->pagesRead == kMostPages)
        return finish();
    current_->graph.path = *path;
    // This goes past the queue with current_ still set, so other requests wait until the last page
    // is in.
    service_.request(current_->graph);
}

void ZQFB::postForUser(const std::string& edge, engine::UrlParameters values,
                       const engine::Http::Listener& listener)
{
    values.emplace_back("access_token", config_.appToken);
    // The edge "scores" with a score of 50 gives "/scores?score=50&access_token=" and the token.
    // The user id is put in front only when the post is made, since it may not be known yet.
    const auto post = [this, path = '/' + edge + '?' + engine::formEncode(values), listener] {
        // The id can still be missing after getUserInfo, if the profile held no usable one;
        // nothing is sent then.
        if (!userId_ || config_.graphEndpoint.empty())
            return;
        // Each post has its own slot, so several can be under way. List iterators stay valid while
        // other slots come and go, so the listener can erase its own.
        const auto slot = directPosts_.emplace(directPosts_.end());
        *slot = http_.request({.method = Method::post,
                               .url = engine::joinUrl(config_.graphEndpoint, percentEncode(*userId_) + path)},
                              [this, slot, listener](const engine::HttpResponse& response) {
                                  listener(response);
                                  directPosts_.erase(slot);
                              });
    };
    if (userId_)
        post();
    else
        getUserInfo(post);
}

} // namespace zq

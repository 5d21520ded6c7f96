#pragma once

#include "engine/core/Lifetime.h"
#include "engine/host/Http.h"
#include "engine/runtime/Dialogs.h"
#include "engine/services/SocialNetwork.h"
#include "zqlibrary/foundation/ZQCallback.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zq {

inline constexpr char kZQFBDidLogin[] = "kZQFBDidLogin";

/// A post to a feed. Fields that are empty are not sent.
struct ZQFeedPost {
    std::string name;
    std::string caption;
    std::string link;
    std::string picture;
    std::string description;

    /// A copy with the score in place of the "%d" of the description.
    [[nodiscard]] ZQFeedPost withScore(int score) const;
};

struct ZQFBConfig {
    std::string appId;
    std::string appToken; ///< A secret, sent with scores and achievements.
    std::string graphEndpoint;
    /// What a log-in asks for.
    std::vector<std::string> permissions{"publish_stream", "user_likes", "friends_likes", "publish_actions"};
    std::vector<std::string> permission; ///< Games may list theirs here; it changes no log-in.
    ZQFeedPost shareInfo;
    ZQFeedPost shareScore;
};

/// Connects the game to the player's social network. Requests go out one at a time and in order,
/// and one made while logged out waits for a log-in; if the player cancels that, all that wait are
/// dropped. A request that ends in an error shows an alert and gets no callback.
class ZQFB {
public:
    /// Takes the result or nothing.
    using Callback = ZQCallback<nlohmann::json>;

    struct AchievementResult {
        bool didComplete = false;
    };

    static constexpr char kMe[] = "me";

    ZQFB(engine::SocialNetwork& service, engine::Http& http, engine::Dialogs& dialogs,
         ZQSettingsFile& settings, ZQFBConfig config = {});
    ~ZQFB();

    /// The callback comes whether or not the player went through with it.
    void login(Callback callback = {}, std::optional<std::vector<std::string>> permissions = std::nullopt);
    void logout(Callback callback = {});
    /// Whether the last log-in, in this run or an earlier one, succeeded and was not ended.
    [[nodiscard]] bool didLogin() const;

    /// Without a callback, an alert tells the player that the message was posted.
    void postToWall(const ZQFeedPost& post, std::optional<Callback> callback = std::nullopt,
                    const std::string& userId = kMe);
    void postPhotoToWall(const ZQFeedPost& post, std::optional<Callback> callback = std::nullopt,
                         const std::string& userId = kMe);
    void showDialog();
    void likeObject(const std::string& objectId, Callback callback = {});

    void getPlatformInfo();
    void getUserInfo(Callback callback, const std::string& userId = kMe);
    /// The result is one list of the friends of every page.
    void getUserFriends(Callback callback, const std::string& userId = kMe);
    void getUserFriendsWithApp(Callback callback, const std::string& userId = kMe);

    // These two go straight to the graph endpoint, once the player's id is known.

    /// The callback says that the request is over, not that it succeeded.
    void setScore(int score, std::function<void()> callback = {});
    void completeAchievement(const std::string& url, ZQCallback<AchievementResult> callback = {});

private:
    enum class Type { login = 1, logout, request, dialog };
    /// What becomes of a graph answer.
    enum class Process { finish, keepAnswer, collectAll, collectInstalled };

    struct Request {
        Type type = Type::request;
        std::vector<std::string> permission;
        engine::GraphRequest graph;
        std::string action;
        Callback callback;
        bool cleanbuffer = false;
        Process processResponse = Process::finish;
        bool isForFirstWaiting = false; ///< A log-in that nobody asked for by name.
        int pagesRead = 0;
    };

    void send(Request request);
    void sendNext();
    void finish();
    void fail(const std::string& message);
    void onEvent(const engine::SocialEvent& event);
    void onSession(const engine::SocialEvent& event);
    void onAnswer(const std::string& text);
    void collect(const nlohmann::json& page);
    void postForUser(const std::string& edge, engine::UrlParameters values,
                     const engine::Http::Listener& listener);

    engine::SocialNetwork& service_;
    engine::Http& http_;
    engine::Dialogs& dialogs_;
    ZQSettingsFile& settings_;
    ZQFBConfig config_;

    bool loggedIn_ = false;
    std::optional<std::string> userId_;
    std::string accessToken_;
    std::optional<Request> current_;
    std::deque<Request> queue_;
    std::unique_ptr<nlohmann::json> buffer_;
    std::list<engine::Subscription> directPosts_;
    engine::Lifetime lifetime_;
};

} // namespace zq

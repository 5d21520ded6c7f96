#pragma once

#include "tests/game/played/Dice.h"
#include "tests/game/played/FickleWorld.h"
#include "tests/game/support/Player.h"

#include <map>
#include <optional>
#include <string>

namespace test {

/// What monkeys have done and seen.
struct MonkeyLog {
    /// Touches, keys, suspensions and resumes made at random. A sensible player's do not count.
    long events = 0;
    long launches = 0;
    long waysHome = 0;
    /// How often: scenes and overlays by their names, alerts by their titles, and the sights below.
    std::map<std::string, long> seen;

    static constexpr char kCrossFade[] = "an input during a cross-fade";
    static constexpr char kSpinner[] = "the activity indicator";
    static constexpr char kVictory[] = "the results of a victory";
    static constexpr char kDefeat[] = "the results of a defeat";
    static constexpr char kClosingStory[] = "a closing story";
    static constexpr char kWebPage[] = "the more-games page";
    static constexpr char kBanner[] = "a banner";
};

/// One launch of the game in the hands of a player without patience or sense. It throws as soon as
/// the game breaks a promise.
class Monkey : private Player {
public:
    Monkey(const HarnessOptions& options, MonkeyLog& log);

    /// Plays until the game has been quit or closed, and returns the documents that it leaves.
    [[nodiscard]] std::map<std::string, std::string> play();

private:
    // Mischief.
    void act();
    void tapButton();
    void pressOn();
    void tapAnywhere();
    void drag();
    void useAnotherFinger();
    void pressBack();
    void suspendOrResume();
    void burst();
    void wait();
    void fight();
    void changeStore() { world_.changeStore(); }

    void touch(engine::TouchEvent::Phase phase, engine::TouchId finger, engine::Point position);
    void tap(engine::Point position);
    void countEvent();
    [[nodiscard]] engine::Point anyButton();
    [[nodiscard]] engine::Point anyPoint();

    // Sense.
    void letGo();
    void goHome();
    void stepTowardsHome();
    [[nodiscard]] bool isOnTitle();

    // Promises.
    void look();
    void checkBalances();
    void checkMusic();
    void checkPause();
    void checkNothingIsLeft();
    [[nodiscard]] Census censusAtRest();
    void check(bool promise, std::string_view complaint);

    MonkeyLog& log_;
    Dice dice_;
    FickleWorld world_{app, dice_};
    std::map<engine::TouchId, engine::Point> fingersDown_;
    std::optional<kelvane::Game::State> pausedIn_;
    Census atLaunch_;
    std::size_t subscribersAtLaunch_ = zq.notification.subscriberCount();
};

} // namespace test

/*
 * Plays one launch of the game at random and throws as soon as a check fails. play() alternates
 * stretches of act(), which picks one weighted piece of mischief, with goHome(), which steers back
 * to the title so that checkNothingIsLeft() can compare what exists with the census taken at
 * launch. look() follows acts and homeward steps alike, recording sights in the shared log and
 * checking balances, music and pause. Random touches pass through touch(), whose record of fingers
 * still down lets letGo() cancel them. Choices come from one seeded dice_, so adding or reordering
 * a roll changes the rest of the run.
 */
#include "tests/game/played/Monkey.h"

#include "desktop/services/LocalServices.h"

#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <stdexcept>

namespace test {

using namespace kelvane;
using engine::Point;
using Phase = engine::TouchEvent::Phase;

namespace {

// The two limits go to dice_.integer(), so both the number of rounds and the number of acts in
// each vary from launch to launch.
constexpr int kMostRounds = 6;
constexpr int kMostActsInARound = 500;
/// The finger that taps and drags. The others stay down for as long as they like.
constexpr engine::TouchId kForefinger = 1;

// Climbs the parents by address, and an object counts as lying within itself. A null group matches
// nothing, so callers test for it first.
bool liesWithin(const engine::DisplayObject& object, const engine::DisplayObject* group)
{
    return &object == group || (object.parent() && liesWithin(*object.parent(), group));
}

} // namespace

// The seed is complemented, so these dice start from another number than anything seeded with
// options.seed itself.
Monkey::Monkey(const HarnessOptions& options, MonkeyLog& log)
    : Player{options}, log_{log}, dice_{~options.seed}
{
    // The census waits for the constructor's body because it lets two minutes pass, and by then
    // world_ and the other members exist.
    ++log_.launches;
    atLaunch_ = censusAtRest();
}

std::map<std::string, std::string> Monkey::play()
{
    // The count does not end the loop, the game's exit does. If the dice give 2, the passes for 2
    // and 1 each end at the title, and the pass for 0 ends with exit() on whatever screen is up. A
    // quit by the back key can end it sooner.
    for (int rounds = dice_.integer(kMostRounds); !app.engine().hasExited(); --rounds) {
        for (int acts = dice_.integer(kMostActsInARound); acts > 0 && !app.engine().hasExited(); --acts)
            act();
        // The window can be closed on whatever it has made of the screen.
        if (rounds == 0)
            app.engine().exit();
        // After an exit there is no game left to steer home, and its leftovers are not compared.
        if (!app.engine().hasExited()) {
            goHome();
            checkNothingIsLeft();
        }
    }

    // The name "any" need not exist, it merely yields the folder that holds the documents.
    // Subfolders are left out. The caller may hand the result to the next launch, which then
    // continues from these saves.
    std::map<std::string, std::string> documents;
    for (const auto& entry : std::filesystem::directory_iterator{app.files.pathOf({"any"}).parent_path()})
        if (const std::string name = entry.path().filename(); entry.is_regular_file())
            documents[name] = app.files.get(name);
    return documents;
}

// Mischief.

void Monkey::act()
{
    // The weights add up to 100 and must go on doing so. If they came to less, a high roll would
    // run past the table and the search would return its end.
    struct Habit {
        int weight;
        void (Monkey::*action)();
    };
    constexpr Habit kHabitsInPercent[] = {
        {22, &Monkey::tapButton},
        {7, &Monkey::pressOn},
        {6, &Monkey::tapAnywhere},
        {14, &Monkey::drag},
        {12, &Monkey::useAnotherFinger},
        {3, &Monkey::pressBack},
        {2, &Monkey::suspendOrResume},
        {5, &Monkey::burst},
        {20, &Monkey::wait},
        {6, &Monkey::fight},
        {3, &Monkey::changeStore},
    };

    // Without this push a suspension or a cross-fade could last through many acts. It happens half
    // the time, so the other half of the acts still fall into the suspended or changing game.
    if (app.engine().isSuspended() && dice_.oneIn(2))
        suspendOrResume();
    else if (!app.engine().isSuspended() && scenes.isChanging() && dice_.oneIn(2))
        app.finishSceneChange();
    // An outstanding request may be answered before the act, whatever state the game is in,
    // suspended included.
    if (dice_.oneIn(4))
        world_.answerRequest();
    // Each weight is taken from the roll until nothing is left. A roll of 30 becomes 8 after
    // tapButton, 1 after pressOn and -5 after tapAnywhere, which is the one chosen.
    int percent = dice_.integer(100);
    const auto* habit =
        std::ranges::find_if(kHabitsInPercent, [&](auto& each) { return (percent -= each.weight) <= 0; });
    (this->*habit->action)();
    if (!app.engine().hasExited())
        look();
}

void Monkey::tapButton()
{
    tap(anyButton());
}

/// Takes the way that leads further in, where aimless taps would seldom get.
void Monkey::pressOn()
{
    // Time alone is passed on this screen, with no input, so nothing is counted as an event.
    if (place() == continueScreenModule)
        return app.advance(6s);
    if (place() == settingsScreenModule)
        scrollDown();
    // The first name found wins, so the order is one of preference. The tap goes through tap() and
    // not app.tap(), so that it counts as an event.
    for (const char* id : {"btResume", "btPlay", "btSkip", "btNext", "CREDITS"})
        if (const auto* button = app.find(id))
            return tap(button->contentBounds().center());
    wait();
}

void Monkey::tapAnywhere()
{
    tap(anyPoint());
}

void Monkey::drag()
{
    // One drag in four starts on a button, which tries presses that slide off it.
    Point position = dice_.oneIn(4) ? anyButton() : anyPoint();
    const Point stride = dice_.anyOf<Point>({{-40, 0}, {40, 0}, {0, -40}, {0, 40}, {25, -25}, {2, 1}});
    // At 0ms the moves arrive with no time between them. With a stride of 40 and three strides, a
    // finger set down at 100 is at 140, 180 and 220, and lifts at 220.
    const auto timePerStride = dice_.anyOf({0ms, 16ms, 50ms});
    touch(Phase::began, kForefinger, position);
    for (int strides = dice_.integer(6); strides > 0; --strides) {
        app.advance(timePerStride);
        position = position + stride;
        touch(Phase::moved, kForefinger, position);
    }
    touch(dice_.oneIn(10) ? Phase::cancelled : Phase::ended, kForefinger, position);
}

void Monkey::useAnotherFinger()
{
    // The number is added to the forefinger's id to name another finger. Such a finger may stay
    // down over many acts, so its touch overlaps with taps and drags.
    const engine::TouchId finger = kForefinger + dice_.integer(2);
    // A finger that is up goes down on a button. One that is down moves a quarter of the time and
    // otherwise lifts where it last was. touch() erases the entry that held points to, which is
    // harmless because it takes the position by value.
    const auto held = fingersDown_.find(finger);
    if (held == fingersDown_.end())
        touch(Phase::began, finger, anyButton());
    else if (dice_.oneIn(4))
        touch(Phase::moved, finger, anyPoint());
    else
        touch(dice_.oneIn(10) ? Phase::cancelled : Phase::ended, finger, held->second);
}

void Monkey::pressBack()
{
    // Seldom where it quits, or no launch would last.
    const bool mayQuit = place() == homeScreenModule && !app.engine().dialogs.alert();
    if (app.engine().hasExited() || (mayQuit && !dice_.oneIn(20)))
        return;
    // mayQuit is settled before the key is pressed, since the press can change the scene or close
    // the alert on which the answer depends.
    countEvent();
    app.pressBack();
    check(mayQuit || !app.engine().hasExited(), "The back key has quit the game");
}

void Monkey::suspendOrResume()
{
    countEvent();
    if (!app.engine().isSuspended())
        return app.suspend();
    // The date moves while the game is still suspended, so that it resumes to find a second, an
    // hour or eight days gone.
    app.system.date += dice_.anyOf<engine::Milliseconds>({1s, 1h, std::chrono::days{8}});
    app.resume();
}

/// Many inputs in no time, as they queue up while a slow machine is busy.
void Monkey::burst()
{
    // The point is chosen once and kept, so about half the inputs hit the same spot even after the
    // first has changed what lies there. None of the actions below lets time pass.
    const Point favourite = anyButton();
    for (int inputs = dice_.integer(2, 8); inputs > 0; --inputs) {
        if (dice_.oneIn(2))
            tap(favourite);
        else
            (this->*dice_.anyOf({&Monkey::tapButton, &Monkey::useAnotherFinger, &Monkey::pressBack}))();
    }
}

void Monkey::wait()
{
    // Most waits are at most 900 milliseconds. One in fifteen may last up to seven seconds.
    const bool isLong = dice_.oneIn(15);
    app.advance(engine::Milliseconds{dice_.between(0, isLong ? 7000 : dice_.anyOf({20, 300, 900}))});
}

/// Random touches would seldom end a fight. This also shows that they have not frozen it.
void Monkey::fight()
{
    // The scene is tested before bot.game() is used in isOver, so the game's state is read only
    // while the fight is on screen.
    const auto isInterrupted = [this] { return place() != gameScreenModule || app.engine().dialogs.alert(); };
    if (isInterrupted() || app.engine().dialogs.isActivityIndicatorShown())
        return wait();
    // Fingers left down or a suspended game would get in the bot's way.
    letGo();
    bot.style = dice_.oneIn(3) ? FightBot::kHopeless : FightBot::kPerfect;
    // It often leaves off early, so that every moment of a fight gets its share of mischief.
    const auto end = app.now() + (dice_.oneIn(2) ? engine::Milliseconds{dice_.between(0, 5000)} : 1h);
    const bool stopsAtKnockOut = dice_.oneIn(2);
    // An hour is longer than the ten minutes given to playUntil(), so half the fights must reach a
    // knock-out or leave the scene, or the check fails.
    const auto isOver = [&] {
        return isInterrupted() || app.now() >= end ||
               (stopsAtKnockOut && bot.game()->state() == Game::State::kStateDeath);
    };
    check(bot.playUntil(isOver, 10min), "The fight does not end");
}

void Monkey::touch(Phase phase, engine::TouchId finger, Point position)
{
    // Mischief's touches come through here, which keeps fingersDown_ equal to the set of fingers
    // that the engine believes are down. Bypassing it would leave a finger that letGo() cannot
    // cancel.
    countEvent();
    if (phase == Phase::began || phase == Phase::moved)
        fingersDown_[finger] = position;
    else
        fingersDown_.erase(finger);
    app.engine().touch(phase, finger, position);
}

void Monkey::tap(Point position)
{
    // Down and up share one position and one moment, and the forefinger is up again afterwards.
    touch(Phase::began, kForefinger, position);
    touch(Phase::ended, kForefinger, position);
}

void Monkey::countEvent()
{
    // Call this before the input is sent, because the input itself may start or end the cross-fade
    // that is being noted.
    ++log_.events;
    if (scenes.isChanging())
        ++log_.seen[MonkeyLog::kCrossFade];
}

/// Mostly one that nothing covers.
Point Monkey::anyButton()
{
    if (const auto* close = dice_.oneIn(3) ? app.find("closeBtn") : nullptr)
        return close->contentBounds().center();

    // The fight's one button would keep it paused most of the time.
    const bool isFighting = place() == gameScreenModule && !app.engine().dialogs.alert();
    if (isFighting && !dice_.oneIn(8))
        return anyPoint();

    auto buttons = app.all<engine::Button>();
    if (!dice_.oneIn(10)) {
        // An alert takes precedence over an overlay. Its buttons are found through the parent of
        // the last button listed, so this relies on an alert having buttons and on their coming
        // last. With neither in front, all buttons stay in the draw.
        const engine::DisplayObject* front = scenes.overlay();
        if (app.engine().dialogs.alert())
            front = buttons.back()->parent();
        if (front)
            std::erase_if(buttons, [&](const auto* button) { return !liesWithin(*button, front); });
    }
    return buttons.empty() ? anyPoint() : dice_.anyOf(buttons)->contentBounds().center();
}

Point Monkey::anyPoint()
{
    const engine::Bounds screen = app.engine().screen.visible();
    return {dice_.between(screen.left, screen.right), dice_.between(screen.top, screen.bottom)};
}

// Sense.

void Monkey::letGo()
{
    // The touches go straight to the engine and are not counted as events. The record is emptied
    // first, and the loop walks over the copy that was taken out.
    app.resume();
    for (const auto& [finger, position] : std::exchange(fingersDown_, {}))
        app.engine().touch(Phase::cancelled, finger, position);
}

/// First with the outside world as it is, however bad, and again after all that it still had to say.
void Monkey::goHome()
{
    constexpr int kMostSteps = 200;
    letGo();
    ++log_.waysHome;
    // Each pass has its own 200 steps. In the second, the world catches up before every step, so a
    // late answer that opens an alert on the title has to be cleared away too.
    for (const bool caughtUp : {false, true}) {
        for (int step = 0;; ++step) {
            if (caughtUp)
                world_.catchUp();
            // The cross-fade is finished first, so that the next step is chosen for a settled
            // scene.
            app.finishSceneChange();
            look();
            if (isOnTitle())
                break;
            check(step < kMostSteps, "There is no way back to the title");
            stepTowardsHome();
        }
    }
}

void Monkey::stepTowardsHome()
{
    // Tested from front to back: an alert or a spinner covers whatever screen is below, so a tap
    // meant for that screen would be lost. A fight takes several steps, first the pause button,
    // then EXIT from the pause overlay.
    const auto& dialogs = app.engine().dialogs;
    if (dialogs.alert())
        app.answerAlert(dialogs.alert()->buttons.back());
    else if (dialogs.isActivityIndicatorShown())
        app.advance(5s);
    else if (app.shows("closeBtn"))
        app.tap("closeBtn");
    else if (place() == continueScreenModule)
        app.advance(1s);
    else if (place() == gameScreenModule)
        app.tap("pauseButton");
    else if (place() == pauseScreenModule)
        app.tap("EXIT");
    else if (place() == storyScreenModule)
        app.tap("btSkip");
    else if (place() == gameOverScreenModule)
        app.tap("HOME");
    else if (dice_.oneIn(2))
        app.tap("BACK");
    else
        app.pressBack();
}

bool Monkey::isOnTitle()
{
    // The title's scene can be up with something still in front of it, and that does not count as
    // home.
    const auto& dialogs = app.engine().dialogs;
    return place() == homeScreenModule && !dialogs.alert() && !dialogs.isActivityIndicatorShown() &&
           !app.shows("closeBtn");
}

// Promises.

void Monkey::look()
{
    // An entry is made only for what is there. The test asks whether seen contains a name, so even
    // a zero entry would pass for a sighting.
    const auto note = [this](const char* sight, bool isThere) {
        if (isThere)
            ++log_.seen[sight];
    };
    ++log_.seen[place()];
    if (const auto* alert = app.engine().dialogs.alert())
        ++log_.seen[alert->title];
    note(MonkeyLog::kSpinner, app.engine().dialogs.isActivityIndicatorShown());
    note(MonkeyLog::kClosingStory, place() == storyScreenModule && run.complete());
    note(run.victory() ? MonkeyLog::kVictory : MonkeyLog::kDefeat, place() == gameOverScreenModule);
    for (const auto& view : app.engine().dialogs.serviceLayer().children())
        note(view->id() == "adBanner" ? MonkeyLog::kBanner : MonkeyLog::kWebPage, view->isVisible());

    checkBalances();
    checkMusic();
    checkPause();
}

void Monkey::checkBalances()
{
    // A balance of exactly zero is fine.
    for (const auto& [name, initial] : program.config.configZQCredits)
        check(credits(name.c_str()) >= 0, name + " is overdrawn");

    // The plate is compared in about a quarter of the looks, and not in mid-change. A screen
    // without a plate passes.
    if (scenes.isChanging() || !dice_.oneIn(4))
        return;
    const auto* coinPlate = dynamic_cast<const zq::ZQHolder*>(app.find("coins"));
    check(!coinPlate || coinPlate->label().text() == fmt::format("{}", credits(kCreditCoins)),
          "The coin plate is out of date");
}

void Monkey::checkMusic()
{
    // Copies are added up over all three tunes, so one tune playing twice fails just as two
    // different ones do. With music switched off the sum must be 0.
    const long tunes = copiesPlaying(kBGMMenu) + copiesPlaying(kBGMStory) + copiesPlaying(kBGMLoopGame);
    check(tunes <= (zq.audio.getEnableBgm() ? 1 : 0), "Too much music is playing");
}

void Monkey::checkPause()
{
    if (place() != pauseScreenModule) {
        pausedIn_.reset();
        return;
    }
    // It may have been resumed and paused again since the last look, but never for long enough to go on.
    check(bot.game() != nullptr, "The pause overlay is open outside a fight");
    // Stores the present state and compares it with the one from the last look. On the first look
    // under the overlay there is none, so the state is compared with itself and passes.
    check(std::exchange(pausedIn_, bot.game()->state()).value_or(bot.game()->state()) == bot.game()->state(),
          "The fight goes on under the pause overlay");
}

void Monkey::checkNothingIsLeft()
{
    // Expects the title to be up. The census comes first because it lets two minutes pass, and the
    // checks after it then see the game at rest.
    const Census census = censusAtRest();
    // Equality is meant both ways, so having fewer things than at launch fails too.
    check(census == atLaunch_,
          fmt::format("There are {}, and were {}", fmt::streamed(census), fmt::streamed(atLaunch_)));
    check(zq.notification.subscriberCount() == subscribersAtLaunch_, "A notification is still listened for");
    check(app.localServices().store().unfinishedCount() == 0, "A purchase was paid for and not delivered");
    // Stricter than checkMusic(), which accepts silence: here the title's tune must be playing
    // once if music is on.
    check(copiesPlaying(kBGMMenu) == (zq.audio.getEnableBgm() ? 1 : 0), "The title has lost its music");
}

/// Without the two things that are meant to stay: the hidden banner, and the reminder's timer.
Census Monkey::censusAtRest()
{
    // Gives passing effects and short timers time to run out, so that two censuses can be
    // compared.
    app.advance(2min);
    Census census = app.census();
    for (const auto& view : app.engine().dialogs.serviceLayer().children()) {
        // A banner that is showing is not deducted, and would show up as a difference.
        if (view->id() == "adBanner" && !view->isVisible()) {
            const Census banner = censusOf(*view);
            census.objects -= banner.objects;
            census.listeners -= banner.listeners;
        }
    }
    census.timers -= app.localServices().notifications().pending().size();
    return census;
}

void Monkey::check(bool promise, std::string_view complaint)
{
    // The scene and its texts are gathered only on failure. The exception leaves play(), so the
    // launch ends at the first broken promise.
    if (!promise)
        throw std::runtime_error{fmt::format("{}: after {} events, in {}, which shows {}", complaint,
                                             log_.events, place(), app.texts())};
}

} // namespace test

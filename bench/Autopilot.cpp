/*
 * Plays the game by itself: each act looks at the current scene and either taps a menu button or
 * makes a fight's strokes. A change of scene starts a reading pause and may count a ladder, so act
 * deals with it before choosing what to do. In a fight, an event on the bus sets swipeTime_, and a
 * later act uses it up. The pauses run on the engine's clock, so they pass as fast as the caller
 * advances it.
 */
#include "bench/Autopilot.h"

#include "engine/display/Text.h"
#include "game/Kelvane.h"
#include "game/Screens/ScreenGame/ScreenGame.h"

#include <array>
#include <cstdlib>
#include <ranges>

namespace bench {

using namespace std::chrono_literals;
using engine::Point;

namespace {

constexpr Point kMiddle{240, 160};
constexpr double kGoodPower = 90;
constexpr engine::Milliseconds kReactionTime = 50ms;
constexpr engine::Milliseconds kReadingTime = 1500ms;
constexpr engine::Milliseconds kLongestLadder = 1h;

/// The texts and ids of the buttons that lead on towards the next fight, the most pressing first.
constexpr std::array kWaysOn{"Not now.", "Confirm", "btPlay", "btSkip", "btNext", "btMenu"};

const engine::DisplayObject* findTopmost(const engine::DisplayObject& object, std::string_view textOrId)
{
    // A hidden group ends the search here, so nothing inside it can be found either.
    if (!object.isShown())
        return nullptr;
    const auto* text = dynamic_cast<const engine::Text*>(&object);
    if (object.id() == textOrId || (text && text->text() == textOrId))
        return &object;
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (const auto& child : group->children() | std::views::reverse)
            if (const auto* found = findTopmost(*child, textOrId))
                return found;
    return nullptr;
}

} // namespace

Autopilot::Saves::Saves()
{
    // mkdtemp writes the folder's real name over the six X's, so the pattern has to be a string
    // that can be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "kelvane-bench-XXXXXX";
    engine::require(::mkdtemp(pattern.data()) != nullptr, "Cannot make a folder for the saves");
    folder = pattern;
}

Autopilot::Saves::~Saves()
{
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// saves_ is declared before application_, so the folder exists before the application opens it and
// is removed only after the application is gone.
Autopilot::Autopilot() : application_{kelvane::programInfo(), {.dataFolder = saves_.folder, .seed = 1}}
{
    application_.launch();
    watchingSignals_ = engine().bus.subscribe<zq::ReactionTimerEvent>([this](const auto& event) {
        using enum zq::ReactionTimerEvent::Phase;
        swipeTime_.reset();
        if (event.phase == goal)
            swipeTime_ = engine().timers.now() + kReactionTime;
    });
}

kelvane::Game* Autopilot::fight()
{
    const auto* screen = dynamic_cast<kelvane::ScreenGame*>(engine().scenes.scene());
    return screen ? &screen->game() : nullptr;
}

void Autopilot::act()
{
    engine::require(!engine().hasExited(), "The game was told to quit");
    // The limit is on the total time and grows with each ladder: after two ladders the clock must
    // still be below three hours.
    engine::require(engine().timers.now() < (ladders_ + 1) * kLongestLadder, "The autopilot is stuck");

    const auto& scenes = engine().scenes;
    if (scenes.isChanging() || scenes.overlay())
        return;
    if (const auto left = std::exchange(place_, scenes.sceneName()); left != place_) {
        nextMenuTap_ = engine().timers.now() + kReadingTime;
        // Only the closing story leads to the results. After a lost fight it just starts over.
        if (left == kelvane::storyScreenModule && place_ == kelvane::gameOverScreenModule)
            ++ladders_;
    }

    if (auto* game = fight())
        actInFight(*game);
    else if (engine().timers.now() >= nextMenuTap_)
        actInMenu();
}

void Autopilot::playFrame()
{
    engine().advance(engine::Milliseconds{1000.0 / 60});
    act();
}

void Autopilot::goToFight()
{
    while (!fight())
        playFrame();
}

void Autopilot::actInFight(kelvane::Game& game)
{
    using enum kelvane::Game::State;
    const auto state = game.state();
    if (state == kStatePrepareAttack || state == kStatePrepareDefense) {
        if (game.player1().powerBar().getValue() >= kGoodPower)
            stroke(kMiddle);
    } else if (swipeTime_ && engine().timers.now() >= *swipeTime_) {
        // Cleared before the stroke, so that one signal leads to one swipe.
        swipeTime_.reset();
        // The finger goes from x 240 to 340 in defence, and to 140 otherwise.
        stroke(kMiddle, {state == kStateExecuteDefense ? 100.0 : -100.0, 0});
    }
}

void Autopilot::actInMenu()
{
    // Set even if no button is found, so the next search also waits 1500 ms.
    nextMenuTap_ = engine().timers.now() + kReadingTime;
    for (const char* way : kWaysOn) {
        if (const auto* button = findTopmost(engine().stage, way)) {
            stroke(button->contentBounds().center());
            return;
        }
    }
}

void Autopilot::stroke(Point from, Point travel)
{
    using enum engine::TouchEvent::Phase;
    constexpr engine::TouchId kFinger = 1;
    // The three phases come at the same engine time. With no travel the finger ends where it
    // began, which makes a tap.
    engine().touch(began, kFinger, from);
    engine().touch(moved, kFinger, from + travel);
    engine().touch(ended, kFinger, from + travel);
}

} // namespace bench

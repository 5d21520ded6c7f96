#pragma once

#include "game/GameContext.h"
#include "game/Notifications.h"
#include "game/Screens/ScreenGame/FightStage.h"
#include "game/Screens/ScreenGame/GameConfiguration.h"
#include "zqlibrary/ui/ZQReactionTimer.h"
#include "zqlibrary/ui/ZQSwipe.h"

#include <functional>
#include <vector>

namespace kelvane {

/// One fight, from the first power bar to `GameOverNotification`. It is the turn machine: it decides
/// what happens when, and leaves the arithmetic to `rules` and the looks to its `FightStage`.
///
/// In a turn both sides stop a power bar. Then the player answers a signal with a swipe, and the
/// attack hits or is dodged and countered. The roles swap after every turn.
///
/// The fight has no loop. Each step starts from a tap, a swipe, a widget's event, one of its own
/// timers or the end of a fall, and a pause holds every one of them.
class Game : public engine::Group {
public:
    enum class State {
        kStateInitial,
        kStateStartTurn,
        kStatePrepareAttack,
        kStatePrepareDefense,
        kStateExecuteAttack,
        kStateExecuteDefense,
        kStateResolveAttack,
        kStateDeath,
        kStateStateHit,
        kStateStateCriticalHit,
        kStateStateMiss,
        kStateStateExecuteCounter,
        kStateStateResolveCounter,
        kStateContinue,
        kStateFinal,
    };

    /// Records the fight as lost, which it stays if it is left, and starts it after a moment.
    Game(const GameContext& context, const GameConfiguration& configuration);

    [[nodiscard]] State state() const { return machine_.state(); }
    /// The player's character, and the opponent.
    [[nodiscard]] Character& player1() const { return stage_.player1(); }
    [[nodiscard]] Character& player2() const { return stage_.player2(); }
    /// What the player has earned since the start, or since the last continue.
    [[nodiscard]] const ScoreBonus& bonuses() const { return bonuses_; }

    void pause();
    /// Gives the player a moment to get ready, and then goes on.
    void resume();
    /// Starts over. The opponent keeps its life.
    void restart();
    /// Ends the fight for good. The traces of the last blow stay on screen.
    void teardown();

    /// Whether the pause, resume, restart and continue notifications reach the fight. They do at first.
    void addEventListeners();
    void removeEventListeners() { notifications_.clear(); }

    /// Calls back on each frame in which the player has control, until the callback returns false.
    void addEnterFrameCallback(std::function<bool()> callback);

private:
    enum class Input {
        kInputStartGame,
        kInputStartTurn,
        kInputPrepareAttack,
        kInputPrepareDefense,
        kInputPlayerAttacks,
        kInputPlayerDefends,
        kInputResolveAttack,
        kInputDie,
        kInputHit,
        kInputCriticalHit,
        kInputMiss,
        kInputExecuteCounter,
        kInputResolveCounter,
        kInputEndTurn,
        kInputContinue,
        kInputEndGame,
    };

    /// One resolved blow, on its way to the state that shows it.
    struct Turn {
        Character* attackingPlayer = nullptr;
        Character* defendingPlayer = nullptr;
        bool counterDisabled = false;
        double damage = 0;
    };

    using Machine = ZQStateMachine<State, Input, Turn>;
    struct BarPhase;
    struct ReactionPhase;

    [[nodiscard]] Machine::Description describe();
    void send(Input input) { machine_.transitionWithInput(input); }
    void sendAfter(engine::Milliseconds delay, Input input);

    // The course of a fight.
    void reset();
    void resetVariables();
    void stopEverything();
    void startAfter(engine::Milliseconds delay);
    void startTurn();
    void endTurn();
    void offerContinue();
    void onContinue(const ContinueNotification& answer);
    void useContinue();
    void saveGame();
    void finish();
    void goOn();

    // Power bars.
    void beginBar(const BarPhase& phase);
    void onBarStopped(BarPhase phase, double value);
    void endBar();

    // Reactions.
    void beginReaction(const ReactionPhase& phase);
    void onSignal(const ReactionPhase& phase);
    void onReacted(const ReactionPhase& phase);
    void endReaction();
    [[nodiscard]] engine::Milliseconds calculateAttackTimeout() const;
    [[nodiscard]] engine::Milliseconds calculateDefenseTimeout() const;
    [[nodiscard]] engine::Milliseconds calculateCounterTimeout() const;
    [[nodiscard]] double calculateHitChance(const Character& fighter) const;
    [[nodiscard]] double calculateEvadeChance(const Character& fighter) const;

    // Blows.
    [[nodiscard]] Input prepareBlow();
    void resolveAttack();
    void resolveCounter();
    void deliver(rules::Strike strike, Turn turn);
    void showHit(const Turn& turn);
    void showCriticalHit(const Turn& turn);
    void showMiss(const Turn& turn);
    void showKnockOut(const Turn& turn);
    void endKnockOutOnceShown();
    void land(const Turn& turn, CharacterInput reaction, std::function<void()> afterFall = {});

    // The player's inputs.
    void addGameEventListeners();
    void removeGameEventListeners();
    void runEnterFrameCallbacks();
    [[nodiscard]] bool needsHint(const char* counter) const;

    const GameContext context_;
    ZQ& zq_ = context_.zq;
    const GameConfiguration configuration_;
    FightStage& stage_ = add<FightStage>(zq_, configuration_.player1Params, configuration_.player2Params);
    ZQReactionTimer reactionTimer_{zq_.timer, context_.engine.bus, configuration_.reactionTimer};
    ZQTimerControls timers_{zq_.timer};

    Character* firstPlayer_ = nullptr;  ///< The attacker of this turn.
    Character* secondPlayer_ = nullptr; ///< Its defender.
    double hitChance_ = 0;
    double evadeChance_ = 0;
    ScoreBonus bonuses_;

    /// What a tap and a swipe mean in the present state.
    ZQCallback<engine::TouchEvent> touch_;
    ZQCallback<SwipeEvent> swipe_;
    /// To the power bar or the reaction timer that the present state waits for.
    engine::Subscription widgetListener_;
    ZQSwipe swipeDetector_{*this};
    std::vector<engine::Subscription> inputs_;
    std::vector<engine::Subscription> notifications_;
    std::vector<std::function<bool()>> enterFrameCallbacks_;

    bool paused_ = false;
    /// What is still to be seen of a knock-out. A pause holds back the banner, but not the fall.
    bool awaitsFall_ = false;
    bool awaitsBanner_ = false;
    engine::Lifetime untilTeardown_;
    Machine machine_{describe()};
};

} // namespace kelvane

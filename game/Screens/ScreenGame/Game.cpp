/*
 * Runs a fight as a state machine in which entering a state starts its bar, timer or animation,
 * and the outcome sends the next input. In a turn the attacker's bar comes first, then the
 * defender's, then the player's swipe, and the chances of both sides decide the blow; a miss may
 * lead to one counter-attack. `firstPlayer_` is the attacker and `secondPlayer_` the defender
 * until `endTurn` swaps them. `widgetListener_` is a single slot that serves the current bar or
 * the reaction timer. Pausing holds the timers and drops the player's listeners, and `goOn`
 * catches up on what happened meanwhile.
 */
#include "game/Screens/ScreenGame/Game.h"

#include "zqlibrary/foundation/ZQMath.h"

#include <functional>
#include <utility>

namespace kelvane {

using engine::Milliseconds;

namespace {

constexpr auto kStartDelay = 1500ms;
constexpr auto kRestartDelay = 500ms;
constexpr auto kResumeDelay = 500ms;
constexpr auto kAfterBarDelay = 250ms;
// Just long enough for the timer's event to be done with before `endReaction` resets the listener
// that received it.
constexpr auto kAfterReactionDelay = 1ms;
constexpr auto kHitTime = 1000ms;
constexpr auto kMissTime = 800ms;
constexpr auto kOpponentCounterDelay = 1200ms;
constexpr auto kBannerDelay = 250ms;
// Counted from the moment the banner appears, so a knock-out lasts at least 250 + 750 = 1000 ms.
constexpr auto kLeastBannerTime = 750ms;
constexpr auto kGameOverDelay = 500ms;

// Named so that `pause` can stop this timer by itself.
constexpr char kResumeGameTimer[] = "resumeGameTimer";
constexpr char kDispatchGameOverTimer[] = "dispatchGameOverTimer";

constexpr double kSwipeDistance = 75;

} // namespace

/// What tells the attacker's power bar from the defender's.
struct Game::BarPhase {
    // A pointer to the member, not to a character, because the roles swap after each turn. It is
    // resolved when the bar begins.
    Character* Game::*fighter;
    // Picks the same field twice: the full bonus in the configuration and the points earned in
    // `bonuses_`.
    int ScoreBonus::*bonus;
};

/// What tells the player's three reactions apart.
struct Game::ReactionPhase {
    Reaction cues;
    SwipeDirection direction;
    const char* hintCounter;
    Milliseconds GameConfiguration::*minDelay;
    Milliseconds GameConfiguration::*maxDelay;
    // Called when the reaction begins, by which time `prepareBlow` has set the computer's chance.
    Milliseconds (Game::*timeout)() const;
    Input next;
};

// When the player attacks and the computer evades, the path is prepare attack, prepare defence,
// execute attack, resolve attack, miss, resolve counter. The computer's counter skips the execute
// state, as that one waits for a swipe. `endTurn` hangs on the transitions out of a finished turn
// and not on the start state, so the first turn begins without a swap.
Game::Machine::Description Game::describe()
{
    using enum State;
    using enum Input;

    constexpr BarPhase attackBar{&Game::firstPlayer_, &ScoreBonus::attack};
    constexpr BarPhase defenseBar{&Game::secondPlayer_, &ScoreBonus::defense};

    constexpr ReactionPhase attack{.cues = Reaction::attack,
                                   .direction = SwipeDirection::left,
                                   .hintCounter = kAttackTutorialCount,
                                   .minDelay = &GameConfiguration::minReactionTime,
                                   .maxDelay = &GameConfiguration::maxReactionTime,
                                   .timeout = &Game::calculateAttackTimeout,
                                   .next = kInputResolveAttack};
    constexpr ReactionPhase defense{.cues = Reaction::defense,
                                    .direction = SwipeDirection::right,
                                    .hintCounter = kDefenseTutorialCount,
                                    .minDelay = &GameConfiguration::minReactionTime,
                                    .maxDelay = &GameConfiguration::maxReactionTime,
                                    .timeout = &Game::calculateDefenseTimeout,
                                    .next = kInputResolveAttack};
    constexpr ReactionPhase counter{.cues = Reaction::counter,
                                    .direction = SwipeDirection::left,
                                    .hintCounter = kCounterTutorialCount,
                                    .minDelay = &GameConfiguration::minCounterReactionTime,
                                    .maxDelay = &GameConfiguration::maxCounterReactionTime,
                                    .timeout = &Game::calculateCounterTimeout,
                                    .next = kInputResolveCounter};

    // The phase is copied into the action, so it outlives the constants above. A `Turn` that
    // `deliver` sends along follows the bound arguments.
    const auto run = [this](auto action, auto... arguments) {
        return Machine::Action{std::bind_front(action, this, arguments...)};
    };
    // Shared by the attack and the counter, since `deliver` sends the same four inputs for both.
    const std::vector<Machine::Transition> outcomes{{kInputHit, kStateStateHit},
                                                    {kInputCriticalHit, kStateStateCriticalHit},
                                                    {kInputMiss, kStateStateMiss},
                                                    {kInputDie, kStateDeath}};

    // Each state with its actions on entering and on leaving, and under it each input and where it leads.
    // clang-format off
    return {.initialState = kStateInitial, .states{
        {kStateInitial,             run(&Game::reset),                  {}, {
            {kInputStartTurn,       kStateStartTurn}}},
        {kStateStartTurn,           run(&Game::startTurn),              {}, {
            {kInputPrepareAttack,   kStatePrepareAttack}}},

        {kStatePrepareAttack,       run(&Game::beginBar, attackBar),    run(&Game::endBar), {
            {kInputPrepareDefense,  kStatePrepareDefense}}},
        {kStatePrepareDefense,      run(&Game::beginBar, defenseBar),   run(&Game::endBar), {
            {kInputPlayerAttacks,   kStateExecuteAttack},
            {kInputPlayerDefends,   kStateExecuteDefense},
            {kInputResolveAttack,   kStateResolveAttack}}},

        {kStateExecuteAttack,       run(&Game::beginReaction, attack),  run(&Game::endReaction), {
            {kInputResolveAttack,   kStateResolveAttack}}},
        {kStateExecuteDefense,      run(&Game::beginReaction, defense), run(&Game::endReaction), {
            {kInputResolveAttack,   kStateResolveAttack}}},
        {kStateStateExecuteCounter, run(&Game::beginReaction, counter), run(&Game::endReaction), {
            {kInputResolveCounter,  kStateStateResolveCounter}}},

        {kStateResolveAttack,       run(&Game::resolveAttack),          {}, outcomes},
        {kStateStateResolveCounter, run(&Game::resolveCounter),         {}, outcomes},

        {kStateStateHit,            run(&Game::showHit),                {}, {
            {kInputEndTurn,         kStateStartTurn, run(&Game::endTurn)}}},
        {kStateStateCriticalHit,    run(&Game::showCriticalHit),        {}, {
            {kInputEndTurn,         kStateStartTurn, run(&Game::endTurn)}}},
        {kStateStateMiss,           run(&Game::showMiss),               {}, {
            {kInputExecuteCounter,  kStateStateExecuteCounter},
            {kInputResolveCounter,  kStateStateResolveCounter},
            {kInputEndTurn,         kStateStartTurn, run(&Game::endTurn)}}},

        {kStateDeath,               run(&Game::showKnockOut),           {}, {
            {kInputContinue,        kStateContinue},
            {kInputEndGame,         kStateFinal}}},
        {kStateContinue,            run(&Game::offerContinue),          {}, {
            {kInputStartGame,       kStateInitial, run(&Game::useContinue)},
            {kInputEndGame,         kStateFinal}}},
        {kStateFinal,               run(&Game::finish),                 {}, {}},
    }};
    // clang-format on
}

Game::Game(const GameContext& context, const GameConfiguration& configuration)
    : context_{context}, configuration_{configuration}
{
    saveGame();
    // `reset`, the entry action of the initial state, stops all timers. The start timer must
    // therefore be set after it.
    machine_.resetState();
    startAfter(kStartDelay);
    addEventListeners();
}

void Game::addEventListeners()
{
    auto& bus = zq_.notification;
    // Drops earlier registrations, so a second call does not make each notification count twice.
    notifications_.clear();
    notifications_.push_back(bus.register_<PauseNotification>(lifetime(), [this] { pause(); }));
    notifications_.push_back(bus.register_<RestartNotification>(lifetime(), [this] { restart(); }));
    notifications_.push_back(bus.register_<ResumeNotification>(lifetime(), [this] { resume(); }));
    notifications_.push_back(
        bus.register_<ContinueNotification>(lifetime(), std::bind_front(&Game::onContinue, this)));
}

void Game::sendAfter(Milliseconds delay, Input input)
{
    // The timer is one of `timers_`, so a pause holds the pending input and `stopEverything`
    // discards it.
    timers_.startTimer(delay, [this, input] { send(input); });
}

// Pausing.

void Game::pause()
{
    paused_ = true;
    // A resume may still be waiting out its delay. Left running, it would let the fight go on in
    // the middle of the new pause.
    timers_.stopTimer(kResumeGameTimer);
    reactionTimer_.pause();
    stage_.pause();
    timers_.pauseAllTimers();
    removeGameEventListeners();
}

void Game::resume()
{
    // The fight stays paused during this delay, and `paused_` changes only in `goOn`. A resume
    // without a pause does nothing.
    if (paused_)
        timers_.startTimer(kResumeGameTimer, kResumeDelay, [this] { goOn(); });
}

void Game::goOn()
{
    // Must be cleared before the check below, as `endKnockOutOnceShown` does nothing while the
    // fight is paused.
    paused_ = false;
    reactionTimer_.resume();
    stage_.resume();
    timers_.resumeAllTimers();
    addGameEventListeners();

    // The fall is not held by a pause and may have ended during it. Its callback then sent
    // nothing, so the question is asked again here.
    if (state() == State::kStateDeath)
        endKnockOutOnceShown();
    else if (state() == State::kStateContinue)
        offerContinue(); // The pause overlay has taken the place of the offer.
}

// The course of a fight.

void Game::reset()
{
    resetVariables();
    // Stopping leaves the bars, the flash and the slash as they were at that moment, so they are
    // hidden one by one afterwards.
    stopEverything();
    stage_.hideReactionBars();
    stage_.removeHitAnimation();
    stage_.removeCriticalAnimation();
    stage_.removeKnockedOutAnimation();
}

void Game::resetVariables()
{
    player1().resetState();
    player2().resetState();
    // The player's life is carried over from the run, so it has to be set after `resetState`.
    player1().setLifePercent(context_.gameState.currentLifePercent());
    // The player attacks first in each fight, also after a continue.
    firstPlayer_ = &player1();
    secondPlayer_ = &player2();
    // A continue passes through here too, so the bonuses earned before the knock-out are lost.
    bonuses_ = {};
    paused_ = false;
}

void Game::stopEverything()
{
    timers_.stopAllTimers();
    widgetListener_.reset();
    reactionTimer_.reset();
    stage_.stop();
}

void Game::startAfter(Milliseconds delay)
{
    timers_.startTimer(delay, [this] {
        // The player's inputs open only now, just ahead of the first turn, and stay closed during
        // the delay.
        addGameEventListeners();
        send(Input::kInputStartTurn);
    });
}

void Game::restart()
{
    // Once the fight has been torn down, a late restart must not set it going again.
    if (untilTeardown_.hasEnded())
        return;
    machine_.resetState();
    removeGameEventListeners();
    startAfter(kRestartDelay);
}

void Game::teardown()
{
    // From here on the guarded callback of a fall is no longer passed on, though the fall itself
    // may still be playing.
    untilTeardown_.end();
    removeGameEventListeners();
    stopEverything();
}

void Game::startTurn()
{
    for (auto* fighter : {firstPlayer_, secondPlayer_}) {
        fighter->transitionWithInput(kCharacterInputIdle);
        fighter->powerBar().reset();
        fighter->powerBar().setVisible(false);
    }
    // Sent from within the entry action: this state is only passed through and waits for nothing.
    send(Input::kInputPrepareAttack);
}

void Game::endTurn()
{
    stage_.hideReactionBars();
    // The roles swap after a counter as well, so a counter-attack does not cost the defender the
    // next attack.
    std::swap(firstPlayer_, secondPlayer_);
}

void Game::offerContinue()
{
    context_.engine.scenes.showOverlay(continueScreenModule, {.time = 400ms});
}

void Game::onContinue(const ContinueNotification& answer)
{
    // An answer counts only while the offer stands.
    if (state() != State::kStateContinue)
        return;
    if (answer.continue_) {
        // This leads to the initial state, whose `reset` clears the timers, so `startAfter` has to
        // follow.
        send(Input::kInputStartGame);
        startAfter(kStartDelay);
    } else {
        send(Input::kInputEndGame);
    }
}

void Game::useContinue()
{
    // Runs on the transition itself, so the credit is spent only when the player accepts.
    context_.gameState.useCredit(kCreditContinue);
}

void Game::saveGame()
{
    // Called at the start and at the end. `victory` needs the final state and a living player, so
    // it is false at the start and after a declined continue.
    const auto& life = player1().lives();
    context_.gameState.saveGame({
        .lives = life.lives(),
        .maxLives = life.maxLives(),
        .victory = state() == State::kStateFinal && player1().state() != kCharacterStateDead,
        .attackBonus = static_cast<double>(bonuses_.attack),
        .defenseBonus = static_cast<double>(bonuses_.defense),
        .criticalBonus = static_cast<double>(bonuses_.critical),
        .highScoreCategory = configuration_.highScoreCategory,
    });
}

void Game::finish()
{
    auto& run = context_.gameState;
    run.removePowerUps();
    // The bonuses are saved before the score is read for the result below.
    saveGame();
    teardown();

    const GameOverNotification result{
        .score = run.getScore(),
        .highScore = context_.highScores.getHighScoreForCategory(configuration_.highScoreCategory),
        .attackBonus = bonuses_.attack,
        .defenseBonus = bonuses_.defense,
        .criticalBonus = bonuses_.critical,
        .coins = run.getCoins(),
    };
    if (result.coins)
        zq_.credits.addCredits(kCreditCoins, *result.coins);
    // Started after `teardown`, which stops all timers and would take this one with them. The
    // result is copied, as it is gone when the timer fires.
    timers_.startTimer(kDispatchGameOverTimer, kGameOverDelay,
                       [this, result] { zq_.notification.notify(result); });
}

// Power bars.

void Game::beginBar(const BarPhase& phase)
{
    const Character& fighter = *(this->*phase.fighter);
    ZQPowerBar& bar = fighter.powerBar();
    bar.setVisible(true);
    // Subscribed before the bar starts, so its stop cannot be missed. The bus carries the events
    // of both bars, hence the check of the target.
    widgetListener_ =
        context_.engine.bus.subscribe<PowerBarEvent>([this, phase, &bar](const PowerBarEvent& event) {
            if (event.target == &bar && event.phase == PowerBarEvent::Phase::stop)
                onBarStopped(phase, event.value);
        });

    // The computer's stopping point is drawn beforehand. `touch_` stays empty for it, so a tap
    // cannot stop its bar.
    if (fighter.npc()) {
        const double power = fighter.sortAttackPower();
        bar.startWithValue(power, context_.engine.random.integer(2));
        return;
    }
    bar.start();
    // A tap does no more than stop the bar and count itself. The value arrives through the bar's
    // stop event, as it does for the computer.
    touch_ = [this, &bar] {
        bar.stop();
        zq_.settings.increment(kTapTutorialCount);
    };
    if (needsHint(kTapTutorialCount))
        stage_.showPowerBarHints();
}

// `phase` is taken by value because resetting the listener may destroy the copy it captured.
void Game::onBarStopped(BarPhase phase, double value)
{
    widgetListener_.reset();
    zq_.audio.playSound(kSFXChalk);
    // Only the player's bars earn a bonus.
    if (!(this->*phase.fighter)->npc())
        bonuses_.*phase.bonus += rules::barBonus(value, configuration_.scoreBonus.*phase.bonus);
    // `prepareBlow` runs now, not after the delay, and only when the second bar stops. The
    // computer's chances are therefore settled before the next state begins.
    sendAfter(kAfterBarDelay,
              state() == State::kStatePrepareAttack ? Input::kInputPrepareDefense : prepareBlow());
}

void Game::endBar()
{
    // Without this, a tap after the bar has stopped would count once more towards the hint.
    touch_ = {};
    widgetListener_.reset();
    stage_.hideHints();
}

// Reactions.

/// The computer reacts first and unseen, since its chance sets the player's time-out. Returns the
/// input that leads to what is left to do.
Game::Input Game::prepareBlow()
{
    if (firstPlayer_->npc())
        hitChance_ = calculateHitChance(*firstPlayer_);
    if (secondPlayer_->npc())
        evadeChance_ = calculateEvadeChance(*secondPlayer_);

    // If the player attacks, only `evadeChance_` is known by now; if the player defends, only
    // `hitChance_` is. `resolveAttack` supplies the other. Between two computers nothing is left
    // to do, and the blow is resolved at once.
    if (!firstPlayer_->npc())
        return Input::kInputPlayerAttacks;
    return secondPlayer_->npc() ? Input::kInputResolveAttack : Input::kInputPlayerDefends;
}

void Game::beginReaction(const ReactionPhase& phase)
{
    // Before a counter, the stopped bar of the defence is still in sight.
    stage_.hideReactionBars();
    stage_.addReadyAlert(phase.cues);
    // The wait for the signal is drawn anew each time, so the player cannot learn it by heart.
    reactionTimer_.timegoal =
        Milliseconds{normalRandom(context_.engine.random, (configuration_.*phase.minDelay).count(),
                                  (configuration_.*phase.maxDelay).count())};
    reactionTimer_.timeout = (this->*phase.timeout)();

    // A swipe the wrong way is ignored and costs nothing but time. One the right way ends the
    // reaction even before the signal, and such a reaction is worth -100.
    swipe_ = [this, phase](const SwipeEvent& swipe) {
        if (swipe.direction != phase.direction)
            return;
        reactionTimer_.stop();
        zq_.settings.increment(phase.hintCounter);
    };
    widgetListener_ =
        context_.engine.bus.subscribe<ReactionTimerEvent>([this, phase](const ReactionTimerEvent& event) {
            if (event.target != &reactionTimer_)
                return;
            if (event.phase == ReactionTimerEvent::Phase::goal)
                onSignal(phase);
            else if (event.phase == ReactionTimerEvent::Phase::stop)
                onReacted(phase);
        });
    reactionTimer_.start();
}

void Game::onSignal(const ReactionPhase& phase)
{
    stage_.addSignalAlert(phase.cues);
    if (needsHint(phase.hintCounter))
        stage_.showSwipeHint(phase.cues);
    // Starts at the signal, from which the time-out is counted.
    stage_.drainReactionBar(phase.cues, reactionTimer_.timeout);
}

void Game::onReacted(const ReactionPhase& phase)
{
    stage_.stopReactionBars();
    sendAfter(kAfterReactionDelay, phase.next);
}

void Game::endReaction()
{
    // The reaction bars are not hidden here. They stay until the next reaction, the end of the
    // turn or a knock-out.
    stage_.removeAlert();
    stage_.hideHints();
    swipe_ = {};
    widgetListener_.reset();
}

Milliseconds Game::calculateAttackTimeout() const
{
    // The computer's evasion is the chance to beat. If it is 60, the time runs out once the
    // player's reaction would be worth only 40.
    return rules::timeout(evadeChance_ - rules::kTimeoutMargin, firstPlayer_->points(),
                          configuration_.thresholds);
}

Milliseconds Game::calculateDefenseTimeout() const
{
    return rules::timeout(hitChance_ - rules::kTimeoutMargin, secondPlayer_->points(),
                          configuration_.thresholds);
}

Milliseconds Game::calculateCounterTimeout() const
{
    const auto& thresholds = configuration_.thresholds;
    // The target of a counter cannot evade, so a fixed threshold takes the place of the other
    // side's chance. With the default of 65 the time-out is set for a chance of 45.
    return rules::timeout(thresholds.minCounterChance - rules::kTimeoutMargin, secondPlayer_->points(),
                          thresholds);
}

double Game::calculateHitChance(const Character& fighter) const
{
    // For the player this reads the last reaction, so it must be called after that reaction and
    // before the next one begins. Luck, and for the computer the time too, is drawn at each call,
    // so two calls may give different results.
    const auto reactionTime = fighter.npc() ? fighter.sortReactionTime() : reactionTimer_.reactionTime();
    return rules::chance(reactionTime, fighter.points(), context_.engine.random);
}

double Game::calculateEvadeChance(const Character& fighter) const
{
    return calculateHitChance(fighter);
}

// Blows.

void Game::resolveAttack()
{
    // Only the player's side is worked out here. The computer's chance must stay as `prepareBlow`
    // drew it, since the player's time-out was based on it.
    if (!firstPlayer_->npc())
        hitChance_ = calculateHitChance(*firstPlayer_);
    if (!secondPlayer_->npc())
        evadeChance_ = calculateEvadeChance(*secondPlayer_);

    const auto strike = rules::judgeAttack(hitChance_, evadeChance_);
    // Given for the player's own attack; a counter earns no such bonus.
    if (strike == rules::Strike::criticalHit && !firstPlayer_->npc())
        bonuses_.critical += configuration_.scoreBonus.critical;
    deliver(strike, {.attackingPlayer = firstPlayer_, .defendingPlayer = secondPlayer_});
}

void Game::resolveCounter()
{
    // The roles are reversed for the blow alone, while `firstPlayer_` and `secondPlayer_` stay as
    // they are. `counterDisabled` keeps a missed counter from being countered in turn.
    deliver(rules::judgeCounter(calculateHitChance(*secondPlayer_), configuration_.thresholds),
            {.attackingPlayer = secondPlayer_, .defendingPlayer = firstPlayer_, .counterDisabled = true});
}

void Game::deliver(rules::Strike strike, Turn turn)
{
    if (strike == rules::Strike::miss) {
        machine_.transitionWithInput(Input::kInputMiss, turn);
        return;
    }
    turn.damage = rules::damage(strike, turn.attackingPlayer->calculateAttack(),
                                turn.defendingPlayer->calculateDefense(), configuration_.thresholds);
    const auto hit = strike == rules::Strike::criticalHit ? Input::kInputCriticalHit : Input::kInputHit;
    // Judged against the life before the blow, which `land` takes off only in the next state. With
    // a life of 30, a damage of 30 is still a hit and 31 is a knock-out.
    const bool knockOut = rules::knocksOut(turn.damage, turn.defendingPlayer->lives().lives());
    machine_.transitionWithInput(knockOut ? Input::kInputDie : hit, turn);
}

/// Puts both sides into their poses, which takes the damage off the defender's life.
void Game::land(const Turn& turn, CharacterInput reaction, std::function<void()> afterFall)
{
    turn.attackingPlayer->transitionWithInput(kCharacterInputAttack);
    turn.defendingPlayer->transitionWithInput(reaction,
                                              {.damage = turn.damage, .callback = std::move(afterFall)});
}

void Game::showHit(const Turn& turn)
{
    land(turn, kCharacterInputHit);
    stage_.addHitAnimation();
    zq_.audio.playSound(kSFXHit);
    sendAfter(kHitTime, Input::kInputEndTurn);
}

void Game::showCriticalHit(const Turn& turn)
{
    land(turn, kCharacterInputCriticalHit);
    stage_.addHitAnimation();
    stage_.addCriticalAnimation(*turn.defendingPlayer);
    zq_.audio.playSound(kSFXCriticalHit);
    sendAfter(kHitTime, Input::kInputEndTurn);
}

void Game::showMiss(const Turn& turn)
{
    land(turn, kCharacterInputEvade);
    // Must be asked first: after a missed counter the turn ends, whoever the defender is.
    // Otherwise the computer counters without a swipe, and the player is sent to the reaction
    // state.
    if (turn.counterDisabled)
        sendAfter(kMissTime, Input::kInputEndTurn);
    else if (turn.defendingPlayer->npc())
        sendAfter(kOpponentCounterDelay, Input::kInputResolveCounter);
    else
        sendAfter(kMissTime, Input::kInputExecuteCounter);
}

void Game::showKnockOut(const Turn& turn)
{
    player1().powerBar().setVisible(false);
    player2().powerBar().setVisible(false);
    stage_.hideReactionBars();

    // Both are set before the fall begins, so neither the fall nor the banner can end the
    // knock-out alone.
    awaitsFall_ = awaitsBanner_ = true;
    const auto afterFall = [this] {
        awaitsFall_ = false;
        endKnockOutOnceShown();
    };
    // The fall plays on even after the fight has been left.
    land(turn, kCharacterInputDie, untilTeardown_.guard(afterFall));

    stage_.addHitAnimation();
    stage_.addCriticalAnimation(*turn.defendingPlayer);
    zq_.audio.playSound(kSFXKO, {.volume = 0.7});
    timers_.startTimer(kBannerDelay, [this] { stage_.addKnockedOutAnimation(); });
    timers_.startTimer(kBannerDelay + kLeastBannerTime, [this] {
        awaitsBanner_ = false;
        endKnockOutOnceShown();
    });
}

void Game::endKnockOutOnceShown()
{
    // Called when the fall ends, when the banner has been up long enough and when a pause is over.
    // Whichever comes last sends the input: a dead player is offered a continue, a living one has
    // won.
    if (!awaitsFall_ && !awaitsBanner_ && !paused_)
        send(player1().state() == kCharacterStateDead ? Input::kInputContinue : Input::kInputEndGame);
}

// The player's inputs.

void Game::addGameEventListeners()
{
    // A resume may have added them ahead of the first turn.
    if (!inputs_.empty())
        return;
    inputs_.push_back(events().subscribe<engine::TouchEvent>([this](const engine::TouchEvent& touch) {
        // Only the first contact counts, so moving or lifting the finger does not stop a bar.
        if (touch.phase == engine::TouchEvent::Phase::began)
            touch_(touch);
    }));
    swipeDetector_.addSwipeEventListener({.xLimit = kSwipeDistance});
    inputs_.push_back(events().subscribe<SwipeEvent>([this](const SwipeEvent& swipe) { swipe_(swipe); }));
    inputs_.push_back(context_.engine.bus.subscribe<engine::FrameEvent>(
        [this](const engine::FrameEvent&) { runEnterFrameCallbacks(); }));
}

void Game::removeGameEventListeners()
{
    // The empty list is also what allows `addGameEventListeners` to subscribe again.
    inputs_.clear();
    swipeDetector_.removeSwipeEventListener();
}

void Game::addEnterFrameCallback(std::function<bool()> callback)
{
    // A callback is called at each frame for as long as it returns true.
    enterFrameCallbacks_.push_back(std::move(callback));
}

void Game::runEnterFrameCallbacks()
{
    // Taken out first, since a callback may add another.
    auto callbacks = std::exchange(enterFrameCallbacks_, {});
    // Calls each one and drops those that return false.
    std::erase_if(callbacks, [](const auto& callback) { return !callback(); });
    // The survivors go ahead of those added during this run, which keeps the order in which they
    // were added.
    enterFrameCallbacks_.insert(enterFrameCallbacks_.begin(), std::make_move_iterator(callbacks.begin()),
                                std::make_move_iterator(callbacks.end()));
}

bool Game::needsHint(const char* counter) const
{
    // A counter never written reads as 0. The limit itself still shows the hint, so with a limit
    // of 3 it appears until four taps or swipes have been counted.
    return zq_.settings.read<int>(counter).value_or(0) <= configuration_.tutorialCount;
}

} // namespace kelvane

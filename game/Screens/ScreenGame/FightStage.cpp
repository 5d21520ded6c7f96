/*
 * Builds the whole display tree of a fight once and afterwards shows, animates and hides its parts
 * on request. The table in `cuesOf` turns a `Reaction` into its images, sound, bar, colour and
 * hint, so the public methods share one path for the three reactions. Bars, hints, flash and slash
 * stay in the tree and are merely hidden. The alert and the K.O. are inserted when needed and held
 * weakly. The pulse, the flash and the slash run in `transitions_`, through which they are paused,
 * resumed and cancelled together.
 */
#include "game/Screens/ScreenGame/FightStage.h"

#include "game/Sheets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvane {

using engine::Milliseconds;
using engine::Point;

// The range an alert's scale swings through. `smallest` must be below `largest`, as `pulseTo`
// divides by their difference.
struct FightStage::Pulse {
    Milliseconds period; ///< Of a full swing.
    double smallest;
    double largest;
};

// What differs from one reaction to the next. Bar and hint are pointers to members, so the table
// can be constant and still pick the parts of whichever stage uses it.
struct FightStage::Cues {
    Sheet sheet;
    const char* readyFrame;
    const char* signalFrame;
    const char* readySound;
    ZQLoadingBar* FightStage::*bar;
    engine::Color barColor;
    SwipeTutorial* FightStage::*hint;
};

namespace {

// A name of its own lets `removeAlert` cancel the pulse without touching a flash or slash in the
// same `transitions_`.
constexpr char kAlertPulse[] = "alertPulse";

/// A little larger than the screen, so that a shake bares no edge.
std::unique_ptr<engine::DisplayObject> newBackdrop(ZQ& zq)
{
    auto backdrop = zq.style.newBackground({.style = 3});
    // The added height is twice the shake amplitude, one for each edge. With an amplitude of 10
    // and a height of 500, the scale is 1.04 and the height 520, which leaves 10 to spare above
    // and below.
    backdrop->setScale(1 + 2 * KO::kShakeAmplitude / backdrop->height());
    return backdrop;
}

std::unique_ptr<engine::Group> newCriticalSlash(ZQ& zq)
{
    // The mask sits on the group, and `addCriticalAnimation` squashes, turns and fades that group
    // as one.
    auto slash = std::make_unique<engine::Group>();
    slash->insert(zq.style.newBackground({.style = 4}), {});
    slash->setMask(zq.engine.resources.mask(fightFile("mask_hit.png")));
    return slash;
}

// A `direction` of 1 or -1 makes the two bars mirror each other. The yellow fill and the speed of
// 0.1 last only until `drainReactionBar` sets both, but the width of 300 is part of its
// arithmetic.
std::unique_ptr<ZQLoadingBar> newReactionBar(ZQ& zq, const char* frame, const char* mask, double direction)
{
    return std::make_unique<ZQLoadingBar>(
        zq.engine, zq.style, zq.transitionImproved,
        ZQLoadingBar::Options{.initialValue = 100,
                              .maxValue = 100,
                              .backgroundImage = kHudSheet.frame(frame),
                              .fillImages = {{.image = coloredRect({300, 200}, {255, 255, 0}), .speed = 1}},
                              .mask = fightFile(mask),
                              .speed = 0.1,
                              .orientation = {direction, 0}});
}

} // namespace

// The value of the enumerator is the index, so a new `Reaction` needs a row at the matching place.
// Attack and counter use the same bar and differ in its colour.
FightStage::Cues FightStage::cuesOf(Reaction reaction)
{
    // In the order of `Reaction`.
    constexpr Cues kCues[] = {
        {.sheet = fightSheet("WarningAtk-sheet"),
         .readyFrame = "attack_time",
         .signalFrame = "attack_go",
         .readySound = kSFXAttackTime,
         .bar = &FightStage::reactionBar_,
         .barColor = {255, 25, 25},
         .hint = &FightStage::attackTutorial_},
        {.sheet = fightSheet("WarningDef-sheet"),
         .readyFrame = "defense_time",
         .signalFrame = "defense_go",
         .readySound = kSFXDefenseTime,
         .bar = &FightStage::reactionBarDefense_,
         .barColor = {25, 180, 255},
         .hint = &FightStage::defenseTutorial_},
        {.sheet = fightSheet("WarningCounter-sheet"),
         .readyFrame = "counterattack_time",
         .signalFrame = "counterattack_go",
         .readySound = kSFXCounterTime,
         .bar = &FightStage::reactionBar_,
         .barColor = {255, 140, 25},
         .hint = &FightStage::counterTutorial_},
    };
    return kCues[static_cast<int>(reaction)];
}

FightStage::FightStage(ZQ& zq, const Character::Options& player1, const Character::Options& player2) : zq_{zq}
{
    const Point center = zq.screen.center();
    const Point foot{center.x, zq.screen.screenBottom};
    const Point upper = center + Point{0, -75};
    const Point lower = center + Point{0, 75};
    // `insert` takes the object over, so the pointer returned here owns nothing.
    const auto addHidden = [this](auto object, Point position) {
        auto& added = insert(std::move(object), position);
        added.setVisible(false);
        return &added;
    };

    for (const Sheet& sheet : {cuesOf(Reaction::attack).sheet, cuesOf(Reaction::defense).sheet,
                               cuesOf(Reaction::counter).sheet, kGameSheet})
        sheetsToCome_.push_back(zq.util.newImageSheet(sheet.imageSheet(), sheet.sheetInfo()));

    // From the back to the front.
    insert(newBackdrop(zq), center);
    criticalBackground_ = addHidden(newCriticalSlash(zq), center);

    // Only the characters go into this group. `setCameraFocus` therefore moves them and leaves the
    // backdrop, the bars and the hints in place.
    cameraGroup_ = &add<engine::Group>();
    player2_ = &cameraGroup_->insert(std::make_unique<Character>(zq, player2), foot + Point{-105, -146});
    player1_ = &cameraGroup_->insert(std::make_unique<Character>(zq, player1), foot + Point{105, -134});

    // Comes after the characters so that the flash covers them, whereas the slash was inserted
    // before them and lies behind.
    hitBackground_ = addHidden(zq.style.newBackground({.style = 5}), center);
    reactionBar_ = addHidden(newReactionBar(zq, "back_delaybar_atk", "mask_attack_bar.png", 1), upper);
    reactionBarDefense_ =
        addHidden(newReactionBar(zq, "back_delaybar_def", "mask_defense_bar.png", -1), lower);

    powerBarTutorial_ = addHidden(newPowerBarTutorial(zq), foot + Point{155, -195});
    tapTutorial_ = addHidden(newTapTutorial(zq), foot + Point{210, -235});
    attackTutorial_ = addHidden(newAttackTutorial(zq), upper);
    defenseTutorial_ = addHidden(newDefenseTutorial(zq), lower);
    counterTutorial_ = addHidden(newCounterTutorial(zq), upper);
}

std::array<Tutorial*, 5> FightStage::hints() const
{
    return {powerBarTutorial_, tapTutorial_, attackTutorial_, defenseTutorial_, counterTutorial_};
}

std::array<ZQLoadingBar*, 2> FightStage::reactionBars() const
{
    return {reactionBar_, reactionBarDefense_};
}

// The parts share no single type here, so `action` has to be a generic lambda that suits
// characters, bars and hints alike.
void FightStage::forEachMovingPart(const auto& action)
{
    for (auto* fighter : {player1_, player2_})
        action(*fighter);
    for (auto* bar : reactionBars())
        action(*bar);
    for (auto* hint : hints())
        action(*hint);
}

void FightStage::pause()
{
    forEachMovingPart([](auto& part) { part.pause(); });
    transitions_.pauseAllTransitions();
}

void FightStage::resume()
{
    forEachMovingPart([](auto& part) { part.resume(); });
    transitions_.resumeAllTransitions();
}

void FightStage::stop()
{
    forEachMovingPart([](auto& part) { part.stop(); });
    // Goes before any removal of the flash or the slash, so that no running transition changes
    // them afterwards.
    transitions_.cancelAllTransitions();
    removeAlert();
}

// Alerts.

void FightStage::addReadyAlert(Reaction reaction)
{
    const Cues cues = cuesOf(reaction);
    addAlert(cues.sheet, cues.readyFrame, cues.readySound, {750ms, 0.9, 1.1});
}

void FightStage::addSignalAlert(Reaction reaction)
{
    const Cues cues = cuesOf(reaction);
    addAlert(cues.sheet, cues.signalFrame, kSFXGo, {350ms, 0.8, 0.9});
}

void FightStage::addAlert(const Sheet& sheet, const char* frame, const char* sound, const Pulse& pulse)
{
    removeAlert();
    alert_ = insert(zq_.style.newImage(sheet.frame(frame)), zq_.screen.center());
    alert_->setId(frame);
    // The ready alert starts at its natural size, 1, and grows towards 1.1. The signal may not
    // exceed 0.9, so it starts there, already at its largest, and shrinks first.
    alert_->setScale(std::min(1.0, pulse.largest));
    pulseTo(pulse, alert_->xScale() < pulse.largest);
    zq_.audio.playSound(sound, {.volume = 0.7});
}

// Runs one half of the pulse and then calls itself the other way round. The chain has no end of
// its own: `removeAlert` breaks it.
void FightStage::pulseTo(const Pulse& pulse, bool growing)
{
    const double scale = growing ? pulse.largest : pulse.smallest;
    // The time is in proportion to the way left, which keeps the pace even. The ready alert needs
    // 375 ms from 1 to 1.1, half its range of 0.2, and then 750 ms from 1.1 down to 0.9.
    const auto time = pulse.period * std::abs(scale - alert_->xScale()) / (pulse.largest - pulse.smallest);
    // `pulse` is copied, since the caller's object is gone by the time the transition completes.
    const auto turn = [this, pulse, growing] { pulseTo(pulse, !growing); };
    transitions_.startTransition(kAlertPulse,
                                 zq_.transitionImproved.to(*alert_, {.xScale = scale, .yScale = scale},
                                                           {.time = time, .onComplete = turn}));
}

void FightStage::removeAlert()
{
    // Comes before the removal, because the next step of the pulse would read `alert_`. With no
    // alert shown, the call does no more than this.
    transitions_.cancelTransition(kAlertPulse);
    if (alert_)
        alert_->removeSelf();
}

// Reaction bars.

void FightStage::drainReactionBar(Reaction reaction, Milliseconds timeout)
{
    const Cues cues = cuesOf(reaction);
    ZQLoadingBar& bar = *(this->*cues.bar);
    bar.setValue(100);
    // Attack and counter share a bar, so the colour of the last use may still be on it.
    for (const auto& layer : bar.fillImages())
        dynamic_cast<engine::Shape&>(layer.image).setFillColor(cues.barColor);
    // The fill is 300 units wide, so it is gone after six sevenths of the time.
    bar.setSpeed(350 / timeout.count());
    // The speed must be set before the bar starts to drain. A time-out of 700 ms gives 0.5 units
    // per millisecond: the fill is gone after 600 ms, and the last 100 ms pass with an empty bar.
    // `rules::timeout` gives at least 1 ms, so the division holds.
    bar.setVisible(true);
    bar.setValue(0, true);
}

// Leaves the bars in sight, so the player can see how much time was left. `hideReactionBars` takes
// them away later.
void FightStage::stopReactionBars()
{
    for (auto* bar : reactionBars())
        bar->stop();
}

void FightStage::hideReactionBars()
{
    for (auto* bar : reactionBars())
        bar->setVisible(false);
}

// Hints.

void FightStage::showPowerBarHints()
{
    for (auto* hint : {powerBarTutorial_, tapTutorial_}) {
        hint->setVisible(true);
        hint->play();
    }
}

void FightStage::showSwipeHint(Reaction reaction)
{
    SwipeTutorial& hint = *(this->*cuesOf(reaction).hint);
    hint.setVisible(true);
    hint.play(SwipeTutorial::kUntilStopped);
}

void FightStage::hideHints()
{
    // Goes through all the hints, so the caller need not know which were shown.
    for (auto* hint : hints()) {
        hint->setVisible(false);
        hint->stop();
    }
}

// Effects.

void FightStage::addHitAnimation()
{
    // Full strength for 50 ms, then a fade of 50 ms: the flash is over after 100 ms.
    hitBackground_->setAlpha(1);
    hitBackground_->setVisible(true);
    transitions_.startTransition(zq_.transitionImproved.to(
        *hitBackground_, {.alpha = 0},
        {.time = 50ms, .delay = 50ms, .onComplete = [this] { removeHitAnimation(); }}));
}

void FightStage::removeHitAnimation()
{
    // A flash that was cut short may be half faded, so its alpha is restored as well.
    hitBackground_->setAlpha(1);
    hitBackground_->setVisible(false);
}

void FightStage::addCriticalAnimation(const Character& target)
{
    auto& slash = *criticalBackground_;
    // Each value is set anew, since the last slash left the group squashed, faded and turned.
    slash.setYScale(0.35);
    slash.setAlpha(1);
    slash.setVisible(true);
    // The tilt is mirrored according to which side was hit.
    slash.setRotation(&target == player1_ ? 15 : -15);
    slash.setPosition({zq_.screen.centerX, target.y() - 60});

    // Begins a quarter of the way through the squash and is over well before it ends, so the slash
    // is already invisible when `removeCriticalAnimation` hides it.
    const auto fade = [this, &slash] {
        transitions_.startTransition(zq_.transitionImproved.to(slash, {.alpha = 0}, {.time = 75ms}));
    };
    transitions_.startTransition(
        zq_.transitionImproved.to(slash, {.yScale = 0.01},
                                  {.time = 450ms,
                                   .delay = 75ms,
                                   .transition = easing::outExpo,
                                   .onFrac = {.fraction = 0.25, .listener = fade},
                                   .onComplete = [this] { removeCriticalAnimation(); }}));
}

void FightStage::removeCriticalAnimation()
{
    criticalBackground_->setVisible(false);
}

void FightStage::addKnockedOutAnimation()
{
    koAlert_ = insert(std::make_unique<KO>(zq_), zq_.screen.center());
    koAlert_->play(*this);
}

void FightStage::removeKnockedOutAnimation()
{
    // `Game::reset` calls this at every start, mostly with no banner there.
    if (!koAlert_)
        return;
    koAlert_->stop();
    koAlert_->removeSelf();
}

} // namespace kelvane

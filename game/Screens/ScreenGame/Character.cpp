/*
 * Turns the inputs of a fight into poses, sounds, movement and lost life. An input goes to the
 * state machine, whose enter hooks call `attack`, `takeHit`, `dodge` or `fall`, and whose exit
 * hooks put a displaced sprite back in its place. The sender decides by its choice of input
 * whether a blow is a hit, a critical hit or a knock-out; the hooks only carry it out. Just the
 * sprite moves, never the group, so the power bar keeps its place. The figures come from the cast
 * table and the fight rules.
 */
#include "game/Screens/ScreenGame/Character.h"

#include "game/Sheets.h"

#include <utility>

namespace kelvane {

using engine::Point;

// Runs as the initialiser of `poses_`, the last member, so the hooks find all the others ready.
// Both hit states lead only to idle, so a fighter has to be idle again before the next blow
// counts. The dead state has no way out by input and is left through `resetState` or `setState`.
Character::Machine::Description Character::describe()
{
    const Machine::Transition idle{kCharacterInputIdle, kCharacterStateIdle};
    const Machine::Transition strike{kCharacterInputAttack, kCharacterStateAttack};
    const Machine::Transition hit{kCharacterInputHit, kCharacterStateHit};
    const Machine::Transition criticalHit{kCharacterInputCriticalHit, kCharacterStateHitCritical};
    const Machine::Transition evade{kCharacterInputEvade, kCharacterStateMiss};
    const Machine::Transition die{kCharacterInputDie, kCharacterStateDead};
    // For the states that displace the sprite: the lunge, the dodge and the fall. The hit poses
    // leave it in place and need no such hook.
    const auto rise = [this] { standUp(); };

    // A counter-attack starts from the dodge, and finds its target still in the attack pose.
    return {
        .initialState = kCharacterStateInitial,
        .states{
            {.name = kCharacterStateInitial,
             .onEnter = [this] { transitionWithInput(kCharacterInputIdle); },
             .transitionTable{idle}},
            {.name = kCharacterStateIdle,
             .onEnter = [this] { strikePose(kIdleSequence); },
             .transitionTable{strike, hit, criticalHit, evade, die}},
            {.name = kCharacterStateAttack,
             .onEnter = [this] { attack(); },
             .onExit = rise,
             .transitionTable{idle, hit, criticalHit, evade, die}},
            {.name = kCharacterStateHit,
             .onEnter = [this](const Blow& blow) { takeHit(kHitSequence, blow); },
             .transitionTable{idle}},
            {.name = kCharacterStateHitCritical,
             .onEnter = [this](const Blow& blow) { takeHit(kCriticalHitSequence, blow); },
             .transitionTable{idle}},
            {.name = kCharacterStateMiss,
             .onEnter = [this] { dodge(); },
             .onExit = rise,
             .transitionTable{idle, strike}},
            {.name = kCharacterStateDead,
             .onEnter = [this](const Blow& blow) { fall(blow); },
             .onExit = rise},
        },
    };
}

// The members are set up in the order of their declaration, and later ones read earlier ones:
// `points_` needs `member_`, while the power bar and the lives need `points_` and `options_`. Keep
// that order in the class. The sprite goes into the group before the bar.
Character::Character(ZQ& zq, const Options& options)
    : zq_{zq},
      options_{options},
      member_{castMember(options.id)},
      points_{member_.points + options.bonusPoints},
      sprite_{insert(newSpriteCharacter(zq.util, options.id, options.position), {})},
      powerBar_{addPowerBar()},
      lives_{zq.engine.bus,
             {.lives = calculateLife() * options.initialLifePercent, .maxLives = calculateLife()}}
{
    // Enters the initial state, whose hook at once sends the idle input, so the fighter ends up in
    // the idle pose.
    resetState();
}

ZQPowerBar& Character::addPowerBar()
{
    auto& bar = add<ZQPowerBar>(zq_.style, zq_.transitionImproved, zq_.engine.bus,
                                ZQPowerBar::Options{.backgroundImage = kHudSheet.frame("bg_power_bar"),
                                                    .markerImage = kHudSheet.frame("marker_power_bar"),
                                                    .markerInsetTop = -8,
                                                    .markerInsetBottom = -8,
                                                    .speed = rules::powerBarSpeed(points_, npc()),
                                                    .animationTimes = options_.powerBarHandicap,
                                                    .orientation = {0, -1}});
    // Behind the fighter's back: at -105 for one who faces right, and mirrored at 105 for one who
    // faces left.
    bar.setPosition({-105 * orientation(), 16});
    bar.setXScale(orientation());
    bar.setVisible(false);
    return bar;
}

std::unique_ptr<StatusImage> Character::newStatusImage(ZQ& zq, const StatusImage::Options& options)
{
    return std::make_unique<StatusImage>(zq, options);
}

std::unique_ptr<engine::DisplayObject> Character::newGameOverThumb(const ZQStyle& style, CharacterId id)
{
    return style.newImage(kGameOverSheet.frame(castMember(id).gameOverImage));
}

ZQImageDescriptor Character::thumb() const
{
    return kHudSheet.frame(member_.thumb);
}

rules::Handicap Character::handicap() const
{
    return {.difficulty = options_.difficultyHandicap, .level = options_.levelHandicap};
}

double Character::sortAttackPower() const
{
    return rules::drawPower(handicap(), zq_.engine.random);
}

engine::Milliseconds Character::sortReactionTime() const
{
    return rules::drawReactionTime(handicap(), zq_.engine.random);
}

void Character::strikePose(const char* sequence)
{
    sprite_.setSequence(sequence);
    sprite_.play();
}

void Character::playSound(const char* title) const
{
    // A character who does not fight has no sound titles.
    if (title)
        zq_.audio.playSound(title);
}

void Character::attack()
{
    strikePose(kAttackSequence);
    // Moves the sprite from where it stands, 70 to the right for the cheerleader or 70 to the left
    // when she faces that way. `standUp` takes the lunge back when the state is left.
    sprite_.translate(member_.attackOffset * orientation());
    playSound(member_.sounds.attack);
}

void Character::takeHit(const char* sequence, const Blow& blow)
{
    strikePose(sequence);
    // The life is taken on entering the pose, so each entry costs the damage of its blow once.
    lives_.decreaseLives(blow.damage);
    playSound(member_.sounds.hit);
}

void Character::dodge()
{
    strikePose(kMissSequence);
    reel({-10, 1}, -1);
    playSound(member_.sounds.dodge);
}

void Character::fall(const Blow& blow)
{
    strikePose(kDeadSequence);
    lives_.decreaseLives(blow.damage);
    // The callback runs when the slide ends. A way of {-100, 10} is about 100.5 long, which at
    // 0.04 per millisecond takes some 2.5 seconds.
    reel({-100, 10}, -5, blow.callback);
    playSound(member_.sounds.die);
}

/// Slides and tilts the sprite. The way and the tilt are given for a character who faces right.
void Character::reel(Point way, double tilt, std::function<void()> onComplete)
{
    constexpr double kSpeed = 0.04;
    // With `delta`, the values are added to the present position and rotation. The time follows
    // from the distance, so a dodge of about 10 takes a quarter of a second at the same average
    // speed as the fall.
    transitions_.startTransition(zq_.transitionImproved.to(
        sprite_, {.x = way.x * orientation(), .y = way.y, .rotation = tilt * orientation()},
        {.time = engine::Milliseconds{distance({}, way) / kSpeed},
         .transition = easing::outQuad,
         .delta = true,
         .onComplete = std::move(onComplete)}));
}

void Character::standUp()
{
    // Cancelled first, or a slide still under way would move the sprite again after it was put
    // back.
    transitions_.cancelAllTransitions();
    sprite_.setPosition({});
    sprite_.setRotation(0);
}

} // namespace kelvane

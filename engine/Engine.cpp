/*
 * Runs a program on the engine's own clock, which moves only when the host passes in elapsed time.
 * `advance` plays timers and frames in order of time, and touches and keys are stamped or
 * delivered between such steps. Each of these ends in `settle`, which carries out scene requests
 * before it destroys removed objects.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Milliseconds kSecond{1000};

std::uint64_t seedFor(const Host& host)
{
    return host.seed.value_or(static_cast<std::uint64_t>(host.system.wallClock().time_since_epoch().count()));
}

} // namespace

// Members are built in the order of their declaration, not of this list, so `launchSeed` must stay
// declared before `random`, and `layers_` before `scenes`, `foreground` and `dialogs`.
Engine::Engine(const Host& host, const ContentSettings& settings)
    : files{host.files},
      http{host.http},
      system{host.system},
      screen{settings, host.screenPixels},
      launchSeed{seedFor(host)},
      random{launchSeed},
      tweens{bus, timers},
      audio{host.audio, files, timers, bus},
      resources{host.graphics, files, screen},
      stage{bus},
      layers_{stage.add<Group>()},
      scenes{stage, layers_, screen.visible(), tweens, timers},
      foreground{layers_.add<Group>()},
      dialogs{stage, layers_, screen.visible(), resources, bus, timers},
      audioDevice_{host.audio},
      fps_{settings.fps}
{
}

Engine::~Engine()
{
    clearStage();
}

void Engine::exit()
{
    // The state changes before the event goes out, so a listener that calls `exit` again raises no
    // second event.
    if (std::exchange(state_, State::exited) != State::exited)
        bus.dispatch(ApplicationEvent{ApplicationEvent::Type::exit});
}

void Engine::start()
{
    settle();
    bus.dispatch(ApplicationEvent{ApplicationEvent::Type::start});
    settle();
}

void Engine::advance(Milliseconds elapsed)
{
    const Milliseconds goal = timers.now() + elapsed;
    const Milliseconds reach = goal + kTimeTolerance;
    // Every timer and frame is followed by a `settle` before the next. A callback that suspends or
    // exits ends the loop, and the rest of `elapsed` is dropped.
    for (settle(); state_ == State::running; settle()) {
        const Milliseconds due = timers.nextDue().value_or(Milliseconds::max());
        if (!bus.hasListeners<FrameEvent>())
            skipFramesBefore(std::min(due, goal));
        const Milliseconds frame = nextFrameTime();

        // A timer due together with a frame goes first, and the tolerance keeps rounding from
        // swapping them.
        if (due <= std::min(frame + kTimeTolerance, reach)) {
            timers.fireNext();
        } else if (frame <= reach) {
            ++frames_;
            timers.now_ = std::max(timers.now_, frame);
            bus.dispatch(FrameEvent{timers.now_, kSecond / fps_, goal});
        } else {
            timers.now_ = std::max(timers.now_, goal);
            return;
        }
    }
}

std::optional<Milliseconds> Engine::timeUntilDue() const
{
    if (state_ != State::running)
        return std::nullopt;
    auto due = timers.nextDue();
    if (bus.hasListeners<FrameEvent>())
        due = std::min(due.value_or(Milliseconds::max()), nextFrameTime());
    if (!due)
        return std::nullopt;
    return std::max(*due - timers.now(), Milliseconds{0});
}

void Engine::touch(TouchEvent::Phase phase, TouchId id, Point position)
{
    if (state_ != State::running)
        return;
    stage.touch(phase, id, position, timers.now());
    settle();
}

void Engine::key(const KeyEvent& event)
{
    if (state_ != State::running)
        return;
    const bool handled = dialogs.takeKey(event) || bus.dispatch(event);
    if (!handled && event.key == Key::back && event.phase == KeyEvent::Phase::up)
        exit();
    settle();
}

void Engine::suspend()
{
    if (state_ != State::running)
        return;
    stage.cancelTouches(timers.now());
    state_ = State::suspended;
    audioDevice_.setSuspended(true);
    bus.dispatch(ApplicationEvent{ApplicationEvent::Type::suspend});
    settle();
}

void Engine::resume()
{
    if (state_ != State::suspended)
        return;
    state_ = State::running;
    audioDevice_.setSuspended(false);
    bus.dispatch(ApplicationEvent{ApplicationEvent::Type::resume});
    settle();
}

void Engine::settle()
{
    if (hasExited())
        return;
    scenes.carryOutRequests();
    stage.destroyRemoved();
}

void Engine::clearStage()
{
    scenes.clear();
    foreground.removeChildren();
    dialogs.clear();
    // `scenes`, `foreground` and `dialogs` still refer to the layers, so these must survive. At
    // the back they are the one child that the loop leaves, as it removes from the other end.
    layers_.toBack();
    while (stage.children().size() > 1)
        stage.children().back()->removeSelf();
    stage.destroyRemoved();
}

Milliseconds Engine::nextFrameTime() const
{
    // Multiplying the count keeps rounding errors from adding up: at 60 frames a second, with 2
    // passed, the next is at 1000 * 3 / 60 = 50 ms.
    return kSecond * static_cast<double>(frames_ + 1) / fps_;
}

/// Passes over frames that nobody listens to, so that a long idle time costs nothing.
void Engine::skipFramesBefore(Milliseconds time)
{
    // At 60 frames a second and 1000 ms this gives 60 - 1 = 59, so the frame at 1000 ms itself is
    // still to come. The count never goes back.
    frames_ = std::max(frames_, static_cast<std::int64_t>(std::floor(time / kSecond * fps_)) - 1);
}

} // namespace engine

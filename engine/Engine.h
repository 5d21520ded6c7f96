#pragma once

#include "engine/core/EventBus.h"
#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/host/Host.h"
#include "engine/runtime/Audio.h"
#include "engine/runtime/Dialogs.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/Tweens.h"

#include <cstdint>
#include <optional>

namespace engine {

/// One running engine: its facilities for the program, and the entry points through which the host
/// feeds it time and input. It has no loop, no thread and no wall clock of its own.
///
/// After every callback it reaches its one safe point, where scene changes are carried out and
/// removed objects are destroyed.
class Engine {
public:
    Engine(const Host& host, const ContentSettings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // For the program.

    Files& files;
    Http& http;
    System& system;
    const Screen screen;
    /// The host's seed, or else the wall clock's seconds at the launch.
    const std::uint64_t launchSeed;
    Random random;
    EventBus bus;
    Timers timers;
    Tweens tweens;
    Audio audio;
    Resources resources;
    Stage stage;

private:
    Group& layers_;

public:
    Scenes scenes;
    /// For what belongs to no scene: above scenes and overlays, and below the dialogs.
    Group& foreground;
    Dialogs dialogs;

    /// Raises the exit event, once, after which the host ends the program.
    void exit();
    [[nodiscard]] bool hasExited() const { return state_ == State::exited; }

    // For the host.

    /// Shows the first scene and raises the start event. Call it once the program is built.
    void start();
    /// Lets time pass, with every timer and frame on the way. It stands still while suspended.
    void advance(Milliseconds elapsed);
    /// How long the host may sleep; nothing when only input can wake the program.
    [[nodiscard]] std::optional<Milliseconds> timeUntilDue() const;
    /// The position is in content units. The event is stamped with the clock, so `advance` first.
    void touch(TouchEvent::Phase phase, TouchId id, Point position);
    void key(const KeyEvent& event);
    void suspend();
    void resume();
    [[nodiscard]] bool isSuspended() const { return state_ == State::suspended; }
    /// The safe point. Call it after running the program's callbacks from outside, as HTTP does.
    void settle();

    [[nodiscard]] bool needsDrawing() const { return stage.hasChanged(); }
    void draw(Canvas& canvas) { stage.render(canvas, screen.contentToPixels(), screen.pixels()); }

    /// Destroys all display objects. Call it before destroying the program, whose modules they use.
    void clearStage();

private:
    enum class State { running, suspended, exited };

    [[nodiscard]] Milliseconds nextFrameTime() const;
    void skipFramesBefore(Milliseconds time);

    AudioDevice& audioDevice_;
    int fps_;
    std::int64_t frames_ = 0;
    State state_ = State::running;
};

} // namespace engine

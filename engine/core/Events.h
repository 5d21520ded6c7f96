#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace engine {

class DisplayObject;

/// Tells one finger from another for as long as it is down.
using TouchId = long;

/// Sent to the objects under a finger, and last to the global bus, until a listener returns true.
struct TouchEvent {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    TouchId id = 0;
    Point position; ///< In content units on the screen.
    Point start;    ///< Where the touch began.
    Milliseconds time{};
    DisplayObject* target = nullptr; ///< Whose listener is being called; null on the global bus.

    [[nodiscard]] Point travel() const { return position - start; }
    [[nodiscard]] bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

enum class Key { back };

/// On the global bus. Unless a listener handles it, releasing the back key ends the program.
struct KeyEvent {
    enum class Phase { down, up };

    Key key = Key::back;
    Phase phase = Phase::down;
};

/// On the global bus.
struct ApplicationEvent {
    enum class Type { start, suspend, resume, exit };

    Type type = Type::start;
};

/// On the global bus, at the frame rate of the content settings.
struct FrameEvent {
    Milliseconds time{};
    Milliseconds elapsed{}; ///< The length of a frame.
    /// When the host got round to it. After a stall the missed frames are caught up in one go, each
    /// with its own `time` and all with the same `hostTime`.
    Milliseconds hostTime{};
};

} // namespace engine

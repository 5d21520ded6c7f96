#pragma once

#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"

namespace engine {
class Engine;
}

namespace zq {

/// A small overlay for developers: the frame rate, its minimum over the last 30 frames, the memory
/// of the textures, and the kilobytes of the heap in use. It costs nothing until it is shown.
class ZQDebug {
public:
    /// The overlay always stands at the top of the screen, so only `left` and `right` move it.
    enum class Position { center, left, right, top, bottom };

    explicit ZQDebug(engine::Engine& engine) : engine_{engine} {}

    /// Does nothing while the overlay is there already.
    void showFPS(Position first = Position::center, Position second = Position::center);

private:
    engine::Engine& engine_;
    engine::Weak<engine::Group> overlay_;
};

} // namespace zq

#pragma once

#include "engine/display/Group.h"
#include "game/ZQ.h"

namespace kelvane {

/// The K.O. banner: two letters pop in over a woosh, and the view shakes as each one lands. It
/// shows nothing until it is played.
class KO : public engine::Group {
public:
    static constexpr int kShakeAmplitude = 3;

    explicit KO(ZQ& zq);

    /// `shakeTarget` must rest at (0, 0). A shake always runs to its end, and leaves it there.
    void play(engine::DisplayObject& shakeTarget);
    void stop();
    /// These hold the letters only.
    void pause() { transitions_.pauseAllTransitions(); }
    void resume() { transitions_.resumeAllTransitions(); }

private:
    void pop(engine::DisplayObject& letter, engine::Milliseconds delay, engine::DisplayObject& shakeTarget);

    ZQ& zq_;
    engine::Sprite& wooshSprite_;
    engine::DisplayObject& letterK_;
    engine::DisplayObject& letterO_;
    ZQTransitionControls transitions_;
};

} // namespace kelvane

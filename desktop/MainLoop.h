#pragma once

#include "desktop/Input.h"
#include "engine/core/Time.h"

#include <chrono>

namespace desktop {

class CurlHttp;
class SdlGraphics;

/// Feeds an engine with real time, input and web responses, and shows its picture when that has
/// changed. In between it sleeps, so an idle program costs next to nothing.
class MainLoop {
public:
    MainLoop(engine::Engine& engine, Window& window, const SdlGraphics& graphics, CurlHttp& http)
        : engine_{engine}, window_{window}, graphics_{graphics}, http_{http}, input_{engine, window}
    {
    }

    /// Returns when the engine has exited.
    void run();
    /// One round of `run`: sleeps until there is something to do, and does it.
    void step();
    /// Shows the picture as it is now.
    void draw();
    /// Ends the loop's sleep. Any thread may call it.
    static void wake();

private:
    using Clock = std::chrono::steady_clock;

    [[nodiscard]] bool wantsDrawing() const;
    [[nodiscard]] engine::Milliseconds timeUntilDrawing() const;
    [[nodiscard]] engine::Milliseconds timeToSleep() const;
    void catchUp(engine::Milliseconds plannedSleep = {});
    void handle(const SDL_Event& event);

    engine::Engine& engine_;
    Window& window_;
    const SdlGraphics& graphics_;
    CurlHttp& http_;
    Input input_;
    Clock::time_point lastAdvance_ = Clock::now();
    /// On the engine's clock, so that drawing keeps in step with the frame events.
    engine::Milliseconds nextDrawing_{};
    bool exposed_ = false;
};

} // namespace desktop

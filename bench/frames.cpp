// What a fight's frame costs, as the mean over the first twenty seconds of a fight.

#include "bench/Autopilot.h"
#include "bench/BareWindow.h"

#include <benchmark/benchmark.h>

namespace {

using bench::Autopilot;
using bench::BareWindow;

constexpr int kFrames = 1200;

// Takes the engine's drawing calls and drops them, so that only the cost of making them remains.
class BlindCanvas final : public engine::Canvas {
public:
    void drawTriangles(std::span<const engine::Vertex>, std::span<const int>) override {}
    void drawPicture(const engine::Texture&, const engine::Bounds&, const engine::Transform&,
                     engine::Color) override
    {
    }
    void beginLayer(const Layer&) override {}
    void endLayer(const Layer&) override {}
};

/// Every frame is drawn, also one that the main loop would skip because nothing has changed.
void playFight(benchmark::State& state, const auto& draw)
{
    Autopilot pilot;
    pilot.goToFight();
    // Drawn once before the timing starts, so that the cost of a first picture stays out of the
    // mean.
    draw(pilot.application());
    for ([[maybe_unused]] const auto frame : state) {
        pilot.playFrame();
        draw(pilot.application());
    }
    // Once the fight has left the screen, some frames may have timed another scene, so the run is
    // reported as an error.
    if (!pilot.fight())
        state.SkipWithError("The fight ended too soon");
}

void bareFrame(benchmark::State& state)
{
    BareWindow window{BareWindow::Scene::fight};
    window.frame();
    for ([[maybe_unused]] const auto frame : state)
        window.frame();
}

void fightFrame(benchmark::State& state)
{
    playFight(state, [](desktop::Application& application) {
        // The loop's step, which would wait for events, is not used here, so they are gathered by
        // hand.
        SDL_PumpEvents();
        application.loop().draw();
    });
}

void updateAndWalk(benchmark::State& state)
{
    BlindCanvas canvas;
    playFight(state, [&](desktop::Application& application) { application.engine().draw(canvas); });
}

// The count is fixed, so that each benchmark covers the same number of frames instead of one that
// the library picks.
BENCHMARK(bareFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(fightFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(updateAndWalk)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace

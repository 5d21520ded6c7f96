// bench_play ladders   climbs the ladder three times, and prints its memory after each.
// bench_play input     fights in real time, and prints the milliseconds that each click took to arrive.

#include "bench/Autopilot.h"
#include "bench/PeakMemory.h"
#include "engine/display/Shapes.h"

#include <malloc.h>

#include <atomic>
#include <iostream>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using bench::Autopilot;
using engine::Milliseconds;
using Clock = std::chrono::steady_clock;

/// In MiB. A peak can only rise; this tells a leak from a heap that is merely scattered.
void printAllocatedMemory()
{
    const auto heap = ::mallinfo2();
    std::cout << "allocated " << static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20) << '\n';
}

void climbLadders()
{
    // The clock is hurried on by this many frames in each round of the loop.
    constexpr int kFramesSkipped = 10;
    Autopilot pilot;
    for (int ladder = 1; ladder <= 3; ++ladder) {
        while (pilot.laddersClimbed() < ladder) {
            for (int frame = 0; frame < kFramesSkipped; ++frame)
                pilot.playFrame();
            desktop::MainLoop::wake();
            pilot.application().loop().step();
        }
        bench::printPeakMemory();
        printAllocatedMemory();
    }
}

/// Clicks at random moments from a thread of its own, each time after the last click was handled.
class Clicker {
public:
    static constexpr engine::Point kPixel{8, 632};

    /// The time since the click was put into SDL's queue.
    [[nodiscard]] Milliseconds receive() { return Clock::now() - sent_.exchange({}); }

private:
    void click(const std::stop_token& stop)
    {
        std::mt19937 random{1};
        std::uniform_real_distribution pause{20.0, 70.0};
        for (; !stop.stop_requested(); std::this_thread::sleep_for(Milliseconds{pause(random)})) {
            if (Clock::time_point none; !sent_.compare_exchange_strong(none, Clock::now()))
                continue;
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event event{.button = {.type = type,
                                           .button = SDL_BUTTON_LEFT,
                                           .x = static_cast<int>(kPixel.x),
                                           .y = static_cast<int>(kPixel.y)}};
                SDL_PushEvent(&event);
            }
        }
    }

    std::atomic<Clock::time_point> sent_;
    std::jthread thread_{[this](const std::stop_token& stop) { click(stop); }};
};

void timeClicks()
{
    Autopilot pilot;
    pilot.goToFight();
    auto& engine = pilot.engine();

    // An unseen button in a corner takes the clicks, so that the fight goes on undisturbed.
    auto& button = engine.foreground.add<engine::Rect>(engine::Size{8, 8}, engine::kTransparent);
    button.setPosition(engine.screen.toContent(Clicker::kPixel));
    Clicker clicker;
    int clicks = 0;
    button.events().listen<engine::TouchEvent>([&](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchEvent::Phase::began) {
            std::cout << "click " << clicker.receive().count() << '\n';
            ++clicks;
        }
        return true;
    });

    while (pilot.fight() && clicks < 300) {
        pilot.application().loop().step();
        pilot.act();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string_view{argv[1]} == "input")
        timeClicks();
    else
        climbLadders();
}

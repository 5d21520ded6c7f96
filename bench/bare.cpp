// bench_bare         redraws the backdrop 60 times a second until it is told to quit.
// bench_bare cut     prepares the pictures of the fight.
// bench_bare fight   draws the fight 600 times and prints its peak memory.

#include "bench/BareWindow.h"
#include "bench/PeakMemory.h"

#include <chrono>
#include <string_view>
#include <thread>

namespace {

using bench::BareWindow;

void redrawBackdrop()
{
    constexpr auto kFrame = std::chrono::nanoseconds{std::chrono::seconds{1}} / 60;
    BareWindow window{BareWindow::Scene::backdrop};
    for (auto due = std::chrono::steady_clock::now(); window.frame();)
        std::this_thread::sleep_until(due += kFrame);
}

void drawFight()
{
    BareWindow window{BareWindow::Scene::fight};
    for (int frame = 0; frame < 600; ++frame)
        window.frame();
    bench::printPeakMemory();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "cut")
        BareWindow::cutPoses();
    else if (mode == "fight")
        drawFight();
    else
        redrawBackdrop();
}

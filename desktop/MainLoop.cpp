#include "desktop/MainLoop.h"

#include "desktop/graphics/SdlGraphics.h"
#include "desktop/graphics/Window.h"
#include "desktop/http/CurlHttp.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {

using namespace std::chrono_literals;
using engine::Milliseconds;

namespace {

constexpr Milliseconds kDrawingInterval{1000.0 / 60};
/// A signal that comes just before the sleep does not end it, and is noticed after this long.
constexpr Milliseconds kLongestSleep = 500ms;
/// Of a longer stall the rest is dropped, so that the game does not race ahead of its player.
constexpr Milliseconds kLongestStall = 250ms;

} // namespace

void MainLoop::run()
{
    draw();
    lastAdvance_ = Clock::now();
    while (!engine_.hasExited())
        step();
}

void MainLoop::step()
{
    const auto sleep = timeToSleep();
    SDL_Event event;
    bool pending = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(sleep.count())));
    catchUp(sleep);
    for (; pending && !engine_.hasExited(); pending = SDL_PollEvent(&event))
        handle(event);

    if (engine_.hasExited())
        return;
    if (!engine_.isSuspended() && http_.deliver())
        engine_.settle();
    if (wantsDrawing() && timeUntilDrawing() <= 0ms)
        draw();
}

void MainLoop::wake()
{
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

bool MainLoop::wantsDrawing() const
{
    return exposed_ || engine_.needsDrawing();
}

Milliseconds MainLoop::timeUntilDrawing() const
{
    return engine_.isSuspended() ? 0ms : nextDrawing_ - engine_.timers.now();
}

Milliseconds MainLoop::timeToSleep() const
{
    auto due = engine_.timeUntilDue().value_or(kLongestSleep);
    if (wantsDrawing())
        due = std::min(due, timeUntilDrawing());
    return std::clamp<Milliseconds>(due - (Clock::now() - lastAdvance_), 0ms, kLongestSleep);
}

void MainLoop::catchUp(Milliseconds plannedSleep)
{
    const auto now = Clock::now();
    const Milliseconds elapsed = now - std::exchange(lastAdvance_, now);
    engine_.advance(std::min(elapsed, plannedSleep + kLongestStall));
}

void MainLoop::handle(const SDL_Event& event)
{
    catchUp();
    input_.handle(event);
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        exposed_ = true;
}

void MainLoop::draw()
{
    // Also what a scene holds for later, so that nothing hitches at the moment when it appears.
    window_.prepare(graphics_.picturesInUse());
    window_.draw(engine_);
    window_.present();
    exposed_ = false;
    nextDrawing_ = (std::floor(engine_.timers.now() / kDrawingInterval) + 1) * kDrawingInterval;
}

} // namespace desktop

/*
 * Shows a small panel of frame rate and memory figures, fed by the engine's frame events. Each
 * frame that takes time puts its rate into a ring of 30 samples, and every fifth of them rewrites
 * the three texts. The panel is held weakly, so `showFPS` can make a new one once the old one is
 * gone.
 */
#include "zqlibrary/extras/ZQDebug.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <utility>

namespace zq {

namespace {

using namespace std::chrono_literals;

constexpr engine::Size kOverlaySize{105, 45};
constexpr std::size_t kSampledFrames = 30;
constexpr std::size_t kFramesPerRefresh = 5;
/// Higher than any real rate, so that it never is the minimum.
constexpr long kNoSample = 10000;

/// Rounded up to the next hundredth.
double megabytesOf(std::size_t bytes)
{
    // 1,234,567 bytes make 123.4567 hundredths, rounded up to 124, which gives 1.24. A megabyte is
    // 1,000,000 bytes here.
    constexpr double hundredth = 10'000;
    return std::ceil(static_cast<double>(bytes) / hundredth) / 100;
}

/// Its origin is the middle of its top edge.
class Overlay : public engine::Group {
public:
    explicit Overlay(engine::Engine& engine) : resources_{engine.resources}, system_{engine.system}
    {
        auto& background = add<engine::Rect>(kOverlaySize, engine::kBlack);
        background.setId("background");
        background.setAlpha(0.5);
        background.setY(kOverlaySize.height / 2);

        memory_ = &addLine("memory");
        memory_->setY(memory_->height() / 2 + 2);
        framerate_ = &addLine("framerate");
        framerate_->setY(23);
        globalMem_ = &addLine("globalMem");
        globalMem_->setY(36);

        // Until 30 frames have been sampled, the unused places must not pull the minimum down to
        // 0.
        rates_.fill(kNoSample);
        keep(engine.bus.subscribe<engine::FrameEvent>([this](const auto& frame) { step(frame.hostTime); }));
    }

private:
    engine::Text& addLine(std::string id)
    {
        auto& line = add<engine::Text>("0", resources_.font("Helvetica", 12));
        line.setId(std::move(id));
        return line;
    }

    void step(engine::Milliseconds time)
    {
        const auto now = std::chrono::round<std::chrono::milliseconds>(time);
        const auto duration = now - std::exchange(previousFrame_, now);
        // A frame that is only caught up takes no time, and is never seen.
        if (duration <= 0ms)
            return;

        // Whole milliseconds in an integer division: 17 ms give 58, and 1 ms gives 1000, the
        // highest possible rate. A duration of 0 must have been turned away before this.
        const long rate = 1s / duration;
        // Frame 30 overwrites the sample of frame 0, so the minimum covers the latest 30 frames
        // only.
        rates_[frames_ % kSampledFrames] = rate;
        if (frames_ % kFramesPerRefresh == 0)
            refresh(rate);
        ++frames_;
    }

    void refresh(long rate)
    {
        framerate_->setText(fmt::format("FPS: {} (min: {})", rate, std::ranges::min(rates_)));
        memory_->setText(fmt::format("Tex: {} mb", megabytesOf(resources_.textureMemory())));
        globalMem_->setText(fmt::format("Mem: {:g}", static_cast<double>(system_.heapInUse()) / 1024));
    }

    const engine::Resources& resources_;
    const engine::System& system_;
    engine::Text* memory_ = nullptr;
    engine::Text* framerate_ = nullptr;
    engine::Text* globalMem_ = nullptr;
    std::chrono::milliseconds previousFrame_{};
    std::array<long, kSampledFrames> rates_{};
    std::size_t frames_ = 0;
};

} // namespace

void ZQDebug::showFPS(Position first, Position second)
{
    if (overlay_)
        return;

    const engine::Bounds screen = engine_.screen.visible();
    // `left` wins if both sides are given. The panel's origin is the middle of its top edge, so
    // half its width, 52.5, keeps it inside the screen's edge.
    double x = screen.center().x;
    if (first == Position::left || second == Position::left)
        x = screen.left + kOverlaySize.width / 2;
    else if (first == Position::right || second == Position::right)
        x = screen.right - kOverlaySize.width / 2;
    overlay_ = engine_.foreground.insert(std::make_unique<Overlay>(engine_), {x, screen.top});
}

} // namespace zq

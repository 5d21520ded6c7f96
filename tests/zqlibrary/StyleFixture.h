#pragma once

#include "tests/support/Harness.h"
#include "zqlibrary/foundation/ZQAudio.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"
#include "zqlibrary/foundation/ZQTableToFile.h"
#include "zqlibrary/ui/ZQStyle.h"
#include "zqlibrary/ui/ZQUI.h"

#include <gmock/gmock.h>

namespace test {

/// Matches a callable that stops the program with exactly this text.
inline auto stopsWith(const std::string& text)
{
    return testing::ThrowsMessage<engine::Error>(testing::StrEq(text));
}

/// A picture that is a plain rectangle.
inline zq::ZQImageDescriptor block(double width, double height)
{
    return zq::ZQImageBuilder{[=] { return std::make_unique<engine::Rect>(engine::Size{width, height}); }};
}

/// The library's foundation and its toolkit on a harness, for the tests of what displays something.
///
///     struct ZQPopUpTest : testing::Test, test::StyleFixture {};
struct StyleFixture {
    struct Options {
        HarnessOptions harness;
        zq::ZQStyleConfig styles{.text = {{1, {"system", 20, engine::kWhite}}}};
        zq::ZQAudioConfig sounds;
    };

    StyleFixture() : StyleFixture{Options{}} {}
    explicit StyleFixture(Options given) : options{std::move(given)} {}
    ~StyleFixture() { engine.clearStage(); }

    /// Puts an object on the screen.
    template <typename T>
    T& show(std::unique_ptr<T> object)
    {
        return engine.foreground.insert(std::move(object));
    }

    const Options options;
    Harness app{options.harness};
    engine::Engine& engine = app.engine();

    zq::ZQUtil util{
        engine,
        {.content = options.harness.content, .bgWidth = 512, .bgHeight = 384, .sheetSuffixes = {"-ipad"}}};
    const zq::ZQScreenDimensions screen{engine.screen};
    const zq::ZQDevices platform{engine.system};
    zq::ZQTimer timer{engine.timers};
    zq::ZQTransition transition{engine.tweens};
    zq::ZQTransitionImproved transitionImproved{engine.bus, engine.timers, engine.system};
    zq::ZQTableToFile tableToFile{engine.files, engine.system, engine.bus};
    zq::ZQSettingsFile settings{tableToFile, engine.bus, engine.system, {}};
    zq::ZQAudio audio{engine.audio, settings, engine.system, options.sounds};
    zq::ZQUI ui{engine, platform};
    zq::ZQStyle style{engine, util, {timer, transition, transitionImproved, audio}, options.styles};
};

} // namespace test

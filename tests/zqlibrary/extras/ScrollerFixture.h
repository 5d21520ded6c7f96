#pragma once

#include "tests/zqlibrary/StyleFixture.h"
#include "zqlibrary/extras/ZQBigMapScroll.h"
#include "zqlibrary/extras/ZQMapScroll.h"

#include <gmock/gmock.h>

namespace test {

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return engine::distance(arg, {static_cast<double>(x), static_cast<double>(y)}) < 1e-6;
}

/// Both scroller modules, and maps of 1200 by 800 for a window of 400 by 200.
struct ScrollerFixture : testing::Test, StyleFixture {
    static constexpr engine::Bounds kWindow{20, 20, 420, 220};
    static constexpr engine::Point kMiddle = kWindow.center();

    using StyleFixture::StyleFixture;

    /// Its top left corner is at (-380, -280), which centres it in the window.
    engine::Group& addMap()
    {
        auto& map = engine.foreground.add<engine::Group>();
        map.add<engine::Rect>(engine::Bounds::at({}, {1200, 800}), engine::kWhite);
        map.setPosition({-380, -280});
        return map;
    }

    /// A drag in no time, which starts no fling.
    void pan(engine::Point by, engine::Point from = kMiddle)
    {
        app.press(from);
        app.move(from + by);
        app.release(from + by);
    }

    /// Moves the map by 100 units and lets it go at 1 unit per millisecond.
    void flingRight() { app.drag(kMiddle, kMiddle + engine::Point{100, 0}, 100ms); }

    /// Puts a second finger beside the first, and moves it to each of these distances.
    void spread(std::initializer_list<double> distances)
    {
        app.press(kMiddle + engine::Point{50, 0}, 2);
        for (const double distance : distances)
            app.move(kMiddle + engine::Point{distance, 0}, 2);
    }

    zq::ZQMapScroll mapScroll{engine, timer, transition};
    zq::ZQBigMapScroll bigMapScroll{engine};
};

} // namespace test

/*
 * Registers a builder for the home scene, which fills the screen with a dark color and sets a
 * title and a smaller line around its center.
 */
#include "Screens.h"

#include "Constants.h"
#include "ZQ.h"

namespace starter {

namespace {

constexpr engine::Color kNightSky{28, 36, 72};

class ScreenHome : public engine::Scene {
public:
    explicit ScreenHome(const ZQ& zq)
    {
        const auto& resources = zq.engine.resources;
        add<engine::Rect>(zq.screen.bounds(), kNightSky);
        add<engine::Text>("Mirrowind", resources.font(engine::kSystemFontBold, 44))
            .setPosition(zq.screen.center() - engine::Point{0, 16});
        add<engine::Text>("Your game starts here.", resources.font(engine::kSystemFont, 16))
            .setPosition(zq.screen.center() + engine::Point{0, 28});
    }
};

} // namespace

void defineScreens(ZQ& zq)
{
    // The builder keeps a reference, so zq must live for as long as scenes can be built.
    zq.engine.scenes.define(homeScreenModule,
                            [&zq](const std::any&) { return std::make_unique<ScreenHome>(zq); });
}

} // namespace starter

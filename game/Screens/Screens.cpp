#include "game/Screens/Screens.h"

#include "game/Screens/ScreenGame/ScreenGame.h"

namespace kelvane {

namespace {

/// A screen is built from the context and, if it takes any, the parameters of the scene change,
/// which have their defaults when the change carries none.
template <typename Screen, typename... Params>
std::unique_ptr<engine::Scene> build(const GameContext& context, [[maybe_unused]] const std::any& params)
{
    return std::make_unique<Screen>(context,
                                    params.has_value() ? std::any_cast<Params>(params) : Params{}...);
}

struct Definition {
    const char* module;
    std::unique_ptr<engine::Scene> (*build)(const GameContext&, const std::any& params);
};

constexpr Definition kScreens[] = {
    {gameScreenModule, build<ScreenGame>},
};

} // namespace

void defineScreens(const GameContext& context)
{
    for (const auto& screen : kScreens)
        context.engine.scenes.define(screen.module, std::bind_front(screen.build, context));
}

} // namespace kelvane

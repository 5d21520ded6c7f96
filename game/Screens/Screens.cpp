/*
 * Registers a factory for every scene and overlay under its module name. A table pairs each name
 * with an instance of the build template, and defineScreens binds the game context to each entry,
 * so that the scene manager has only the parameters of the change left to supply.
 */
#include "game/Screens/Screens.h"

#include "game/Screens/ScreenCharacterSelection/ScreenCharacterSelection.h"
#include "game/Screens/ScreenContinue/ScreenContinue.h"
#include "game/Screens/ScreenCredits/ScreenCredits.h"
#include "game/Screens/ScreenGame/ScreenGame.h"
#include "game/Screens/ScreenGameOver/ScreenGameOver.h"
#include "game/Screens/ScreenHome/ScreenHome.h"
#include "game/Screens/ScreenInventory/ScreenInventory.h"
#include "game/Screens/ScreenPause/ScreenPause.h"
#include "game/Screens/ScreenPreGame/ScreenPreGame.h"
#include "game/Screens/ScreenSettings/ScreenSettings.h"
#include "game/Screens/ScreenShop/ScreenShop.h"
#include "game/Screens/ScreenStory/ScreenStory.h"

namespace kelvane {

namespace {

/// A screen is built from the context and, if it takes any, the parameters of the scene change,
/// which have their defaults when the change carries none.
template <typename Screen, typename... Params>
std::unique_ptr<engine::Scene> build(const GameContext& context, [[maybe_unused]] const std::any& params)
{
    // With no Params the pack expands to nothing and the screen gets the context alone. Otherwise
    // the value must hold exactly that type, or std::any_cast throws. A story scene opened without
    // parameters gets an empty StoryParams, and so has no lines.
    return std::make_unique<Screen>(context,
                                    params.has_value() ? std::any_cast<Params>(params) : Params{}...);
}

// All instances of build share this signature, so plain function pointers are enough and the table
// can be constexpr.
struct Definition {
    const char* module;
    std::unique_ptr<engine::Scene> (*build)(const GameContext&, const std::any& params);
};

constexpr Definition kScreens[] = {
    {homeScreenModule, build<ScreenHome>},
    {shopScreenModule, build<ScreenShop>},
    {settingsScreenModule, build<ScreenSettings>},
    {creditsScreenModule, build<ScreenCredits>},
    {preGameScreenModule, build<ScreenPreGame>},
    {characterSelectionScreenModule, build<ScreenCharacterSelection>},
    {inventoryScreenModule, build<ScreenInventory>},
    {storyScreenModule, build<ScreenStory, StoryParams>},
    {gameScreenModule, build<ScreenGame>},
    {pauseScreenModule, build<ScreenPause>},
    {continueScreenModule, build<ScreenContinue>},
    {gameOverScreenModule, build<ScreenGameOver, GameOverParams>},
};

} // namespace

void defineScreens(const GameContext& context)
{
    // std::bind_front stores its own copy of the context, so a factory does not depend on the
    // caller's object staying alive.
    for (const auto& screen : kScreens)
        context.engine.scenes.define(screen.module, std::bind_front(screen.build, context));
}

} // namespace kelvane

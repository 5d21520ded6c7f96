/*
 * Fills the choice screen with one card for each of five characters and starts the run from it.
 * The constructor lists the choices, and `newChoice` gives each a builder for its status card, a
 * test against the stored character and a way to store it. `enter` resets the game state before
 * the cards read their bonus from it, and `overlayEnded` has them read it again. `playButtonEvent`
 * leads to the fight, by way of the story screen when there is a story to start with.
 */
#include "game/Screens/ScreenCharacterSelection/ScreenCharacterSelection.h"

#include "game/Choices.h"
#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenStory/StoryConfiguration.h"

#include <fmt/core.h>

namespace kelvane {

ScreenCharacterSelection::ScreenCharacterSelection(const GameContext& context) : ChoiceScreen{context}
{
    const std::vector choices{
        newChoice(kCharacterNerd, "NERD", "MAY THE FORCE BE\n       WITH ME!"),
        newChoice(kCharacterCheerleader, "CHEERLEADER", "I'M WAY TOO COOL \n       TO LOSE!"),
        newChoice(kCharacterFootballer, "QUARTERBACK", "LET'S SETTLE THIS\n  ON ThE FIELD!"),
        newChoice(kCharacterTeacher, "TEACHER", "LET ME TEACH YOU \n  SOME MANNERS!"),
        newChoice(kCharacterPrincipal, "PRINCIPAL", "TIME TO ENFORCE\n    SOME RULES",
                  Lock{kProductUnlockPrincipal, kCreditPrincipal}),
    };
    addChoices("CHARACTERS", choices);
    addButton({.id = "btItems",
               .style = 2,
               .label = "ITEMS",
               .onRelease = [this] { inventoryButtonEvent(); },
               .position = {screen().centerX, bottomRowY()}});
}

ChoiceScreen::Choice ScreenCharacterSelection::newChoice(CharacterId id, const char* title,
                                                         const char* punchLine, std::optional<Lock> lock)
{
    // Each run of the builder leaves a plain pointer in `statusImages_`, while the card itself
    // goes to the caller. The cards must therefore live as long as `updateStatus` can run, and a
    // card built later shows no bonus until its next run.
    const ZQImageBuilder statusImage = [this, id, punchLine] {
        auto image = Character::newStatusImage(zq(), {.id = id, .punchLine = punchLine});
        image->setScale(0.94); // Clear of the holes in the paper.
        statusImages_.push_back(image.get());
        return image;
    };
    return {.item = newItem(title, statusImage, {-1, -6}),
            .isStored = id == storedCharacter(zq().settings),
            .store = [this, id] { setCharacter(id); },
            .lock = lock};
}

void ScreenCharacterSelection::enter()
{
    // The items overlay must not see the life that an earlier run left behind.
    gameState().initGame();
    updateStatus();
    ChoiceScreen::enter();
}

void ScreenCharacterSelection::overlayEnded(std::string_view name)
{
    // The overlay may have changed the power-up in use.
    updateStatus();
    ChoiceScreen::overlayEnded(name);
}

void ScreenCharacterSelection::playButtonEvent()
{
    playClick();
    gameState().initGame();
    zq().analytics.recordEvent(fmt::format("GameStart - {} - {}", nameOf(currentCharacter(zq().settings)),
                                           nameOf(currentGameMode(zq().settings))));

    // Captures the scenes and not `this`, because the story screen may run it when this screen is
    // gone.
    const auto startFight = [&scenes = scenes()] { scenes.gotoScene(gameScreenModule); };
    if (const auto story = StoryConfiguration::getStartStory(context()))
        scenes().gotoScene(
            storyScreenModule,
            {.effect = engine::Effect::crossFade, .time = 500ms, .params = StoryParams{*story, startFight}});
    else
        startFight();
}

void ScreenCharacterSelection::backButtonEvent()
{
    playClick();
    scenes().gotoScene(preGameScreenModule, crossFade(400ms));
}

void ScreenCharacterSelection::inventoryButtonEvent()
{
    playClick();
    scenes().showOverlay(inventoryScreenModule);
}

void ScreenCharacterSelection::setCharacter(CharacterId id)
{
    setCurrentCharacter(zq().settings, id);
}

void ScreenCharacterSelection::updateStatus()
{
    for (StatusImage* image : statusImages_)
        image->addStatusBonus(gameState().getStatusPowerUp());
}

} // namespace kelvane

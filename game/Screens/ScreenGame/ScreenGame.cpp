/*
 * Ties a fight and its HUD to the life of a scene. Entering starts the music and subscribes to the
 * notifications, and exiting undoes both before the fight is torn down. Notifications lead out of
 * the scene: the end of a fight goes to the story or the results, and a request to leave goes to
 * the title. The listener that pauses on a suspend is switched off while the fight is already held
 * by an overlay.
 */
#include "game/Screens/ScreenGame/ScreenGame.h"

#include "game/Screens/ScreenGameOver/GameOverParams.h"
#include "game/Screens/ScreenStory/StoryConfiguration.h"

#include <utility>

namespace kelvane {

// Members are initialised in the order of their declaration, so game_ already stands when the HUD
// takes its characters from it. Declaring hud_ first would break that.
ScreenGame::ScreenGame(const GameContext& context)
    : context_{context},
      game_{add<Game>(context, GameConfiguration::newParams(context))},
      hud_{add<Hud>(zq_, game_.player1(), game_.player2())}
{
    zq_.audio.loadSoundGroup(kGeneralSoundGroup);
    zq_.audio.loadSoundGroup(kGameSoundGroup);
}

void ScreenGame::enter()
{
    startMusic();

    const int playCount = zq_.settings.increment(kPlayCount);
    zq_.analytics.recordEvent("startGame");
    zq_.analytics.recordEvent("playCount-" + ZQScoreNormalizer::normalizePlayCount(playCount));

    if (zq_.ads.shouldShowAds()) {
        zq_.ads.setPosition({zq_.screen.centerX - 160, zq_.screen.screenBottom - 48});
        zq_.ads.show();
    }
    zq_.achievementsManager.clean();
    addPauseBeforeExitListener();
    registerNotifications();
}

void ScreenGame::exit()
{
    zq_.audio.stopSound(kBGMIntroGame);
    zq_.audio.stopSound(kBGMLoopGame);
    zq_.ads.hide();
    zq_.achievementsManager.clean();

    // The scene's own listeners go first, so that nothing sent during the teardown can start
    // another scene change from here.
    removePauseBeforeExitListener();
    notifications_.clear();
    game_.teardown();
    game_.removeEventListeners();
    hud_.removeEventListeners();
}

// The pause overlay would take the place of the continue offer, which needs none: its countdown
// stands still with the clock.
void ScreenGame::overlayBegan(std::string_view name)
{
    if (name == continueScreenModule)
        removePauseBeforeExitListener();
}

void ScreenGame::overlayEnded(std::string_view name)
{
    if (name == continueScreenModule)
        addPauseBeforeExitListener();
    // Carries out a departure that exitGame put off. The exchange clears the flag as it reads it,
    // so one request leads to the title once.
    if (std::exchange(leavesWithOverlay_, false))
        goToTitle();
}

void ScreenGame::startMusic()
{
    zq_.audio.stopSound(kBGMMenu);
    zq_.audio.stopSound(kBGMStory);
    // exit stops the intro, and an intro cut short must not start the loop, so only a completed
    // one does.
    const auto goOnToLoop = [this](const engine::SoundEnded& intro) {
        if (intro.completed)
            zq_.audio.playSound(kBGMLoopGame);
    };
    zq_.audio.playSound(kBGMIntroGame, {.onComplete = guard(goOnToLoop)});
}

void ScreenGame::registerNotifications()
{
    auto& bus = zq_.notification;
    notifications_.push_back(
        bus.register_<GameOverNotification>(std::bind_front(&ScreenGame::gameOver, this)));
    notifications_.push_back(bus.register_<ExitGameNotification>([this] { exitGame(); }));
    // While the fight is paused, a suspend must not open the pause overlay again. Resuming brings
    // the listener back.
    notifications_.push_back(bus.register_<PauseNotification>([this] { removePauseBeforeExitListener(); }));
    notifications_.push_back(bus.register_<ResumeNotification>([this] { addPauseBeforeExitListener(); }));
}

// A scene change would take the overlay away at once, and its own fade with it.
void ScreenGame::exitGame()
{
    if (context_.engine.scenes.overlay())
        leavesWithOverlay_ = true;
    else
        goToTitle();
}

void ScreenGame::goToTitle()
{
    context_.engine.scenes.gotoScene(homeScreenModule, {.effect = engine::Effect::crossFade, .time = 250ms});
}

void ScreenGame::gameOver(const GameOverNotification& result)
{
    const GameOverParams gameOverParams{
        .scores = {{"SCORE", result.score},
                   {"ATK BONUS", result.attackBonus},
                   {"DEF BONUS", result.defenseBonus},
                   {"CRIT BONUS", result.criticalBonus}},
        .totalScore = context_.gameState.totalScore(),
        .highScore = result.highScore,
        .coins = result.coins,
    };
    auto& scenes = context_.engine.scenes;
    // This may run at the end of the story, when the scene and the notification are gone. It
    // therefore holds a copy of the parameters and refers only to the engine's scenes, not to this
    // object.
    const auto showResults = [&scenes, gameOverParams] {
        scenes.gotoScene(gameOverScreenModule, {.params = gameOverParams});
    };
    const auto story = StoryConfiguration::getEndStory(context_);
    // The closing story needs both an end story and a victory. A lost fight goes straight to the
    // results even if there is a story.
    if (story && context_.gameState.victory())
        scenes.gotoScene(storyScreenModule, {.params = StoryParams{*story, showResults}});
    else
        showResults();
}

void ScreenGame::addPauseBeforeExitListener()
{
    using engine::ApplicationEvent;
    // Assigning replaces the earlier subscription, so repeated calls leave a single listener.
    // pauseGame notifies, and the handler for that drops this subscription, so a suspend followed
    // by an exit pauses once.
    pauseBeforeExit_ = context_.engine.bus.subscribe<ApplicationEvent>([this](const ApplicationEvent& event) {
        if (event.type == ApplicationEvent::Type::suspend || event.type == ApplicationEvent::Type::exit)
            hud_.pauseGame();
    });
}

} // namespace kelvane

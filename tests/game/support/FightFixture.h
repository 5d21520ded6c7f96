#pragma once

#include "game/Choices.h"
#include "game/Kelvane.h"
#include "tests/game/support/FightBot.h"

namespace test {

/// The whole game on a harness, with a short cut to any fight and a bot to play it.
///
///     struct HudTest : testing::Test, test::FightFixture {};
struct FightFixture {
    struct Setup {
        kelvane::CharacterId character = kelvane::kCharacterNerd;
        kelvane::GameMode mode = kelvane::kGameModeNormal;
        int level = 1;
    };

    explicit FightFixture(const HarnessOptions& options = {}) : app{options} {}

    /// Starts a new run at that rung of the ladder.
    void startRun(const Setup& setup)
    {
        kelvane::setCurrentCharacter(zq.settings, setup.character);
        kelvane::setCurrentGameMode(zq.settings, setup.mode);
        run.initGame();
        run.levels().setLevel(setup.level);
    }

    /// Goes to the next fight of the present run.
    kelvane::Game& enterFight()
    {
        scenes.gotoScene(kelvane::gameScreenModule);
        app.finishSceneChange();
        return *bot.game();
    }

    kelvane::Game& startFight() { return startFight({}); }
    kelvane::Game& startFight(const Setup& setup)
    {
        startRun(setup);
        return enterFight();
    }

    Harness app;
    kelvane::Kelvane& program = static_cast<kelvane::Kelvane&>(app.boot(kelvane::programInfo()));
    kelvane::ZQ& zq = program.zq;
    kelvane::GameState& run = program.gameState;
    engine::Scenes& scenes = app.engine().scenes;
    FightBot bot{app};
};

} // namespace test

#pragma once

#include "game/Screens/ScreenGame/Character.h"
#include "zqlibrary/ui/ZQLoadingBar.h"

#include <vector>

namespace kelvane {

/// The strip along the top of a fight: a life bar, a thumb and a name for each character, and the
/// pause button. The bars follow the characters' lives by themselves.
class Hud : public engine::Group {
public:
    /// The player's character goes on the right, as on the stage.
    Hud(ZQ& zq, const Character& player1, const Character& player2);

    /// Opens the pause overlay, and tells the fight.
    void pauseGame();
    void pauseHud();
    void resumeHud();

    /// Whether lives and notifications reach the HUD. They do at first.
    void addEventListeners();
    void removeEventListeners();

private:
    struct LifeBar {
        const ZQGameLivesManager* target;
        ZQLoadingBar& bar;
    };
    struct Corner;

    void addFighter(const Character& fighter, const Corner& corner);
    void livesEventListener(const LivesEvent& event);

    ZQ& zq_;
    std::vector<LifeBar> lifeBars_;
    ZQTimerControls timers_{zq_.timer};
    std::vector<engine::Subscription> listeners_;
};

} // namespace kelvane

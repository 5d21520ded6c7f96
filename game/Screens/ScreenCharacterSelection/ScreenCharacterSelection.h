#pragma once

#include "game/Screens/ChoiceScreen.h"

#include <vector>

namespace kelvane {

class StatusImage;

/// The second step of a run, where it starts: one of five characters, of whom the Principal has to be
/// bought. The status cards show what the power-up in use adds.
class ScreenCharacterSelection : public ChoiceScreen {
public:
    explicit ScreenCharacterSelection(const GameContext& context);

    void enter() override;
    void overlayEnded(std::string_view name) override;

private:
    [[nodiscard]] Choice newChoice(CharacterId id, const char* title, const char* punchLine,
                                   std::optional<Lock> lock = {});

    void playButtonEvent() override;
    void backButtonEvent() override;
    void inventoryButtonEvent();
    void setCharacter(CharacterId id);
    void updateStatus();

    std::vector<StatusImage*> statusImages_;
};

} // namespace kelvane

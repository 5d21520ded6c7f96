/*
 * Keeps one two-state button per power-up credit, filed under the credit's name, and lights the
 * one whose name matches the power-up status of the game state.
 */
#include "game/Screens/ScreenGameOver/PowerUpIndicator.h"

namespace kelvane {

PowerUpIndicator::PowerUpIndicator(const ZQStyle& style, const GameState& gameState) : gameState_{gameState}
{
    const auto addButton = [&](const char* credit, const char* id, int litStyle, int unlitStyle, double x) {
        powerUpButtons_[credit] = &insert(style.newStateButton(
            {.states = {{true, {.id = id, .style = litStyle}}, {false, {.id = id, .style = unlitStyle}}},
             .position = {x, 0}}));
    };
    addButton(kCreditCoffee, "bt_coffee", 24, 25, -35);
    addButton(kCreditEnergyDrink, "bt_energy", 26, 27, 35);
    updateActivePowerUp();
}

void PowerUpIndicator::setActivePowerUp(const std::optional<std::string>& credit)
{
    // An empty optional equals no name, so both buttons go dark when no power-up is in use.
    for (const auto& [name, button] : powerUpButtons_)
        button->setState(name == credit);
}

} // namespace kelvane

#pragma once

#include "game/GameState.h"
#include "zqlibrary/ui/ZQStyle.h"

#include <map>
#include <optional>
#include <string>

namespace kelvane {

/// A coffee and an energy drink, of which the one in use is lit. They only show.
class PowerUpIndicator : public engine::Group {
public:
    PowerUpIndicator(const ZQStyle& style, const GameState& gameState);

    void setActivePowerUp(const std::optional<std::string>& credit);
    void updateActivePowerUp() { setActivePowerUp(gameState_.powerUpStatus()); }

private:
    const GameState& gameState_;
    std::map<std::string, ZQStateButton*> powerUpButtons_;
};

} // namespace kelvane

#pragma once

#include "game/Constants.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <optional>
#include <string>

namespace kelvane {

/// The name under which a choice is saved, such as "kGameModeEasy".
[[nodiscard]] std::string nameOf(GameMode mode);
[[nodiscard]] std::string nameOf(CharacterId character);

/// The choice that the settings name, if they name one.
[[nodiscard]] std::optional<GameMode> storedGameMode(const ZQSettingsFile& settings);
[[nodiscard]] std::optional<CharacterId> storedCharacter(const ZQSettingsFile& settings);

/// What the settings hold. Anything that cannot be played counts as the default.
[[nodiscard]] GameMode currentGameMode(const ZQSettingsFile& settings);
[[nodiscard]] CharacterId currentCharacter(const ZQSettingsFile& settings);

void setCurrentGameMode(ZQSettingsFile& settings, GameMode mode);
void setCurrentCharacter(ZQSettingsFile& settings, CharacterId character);

} // namespace kelvane

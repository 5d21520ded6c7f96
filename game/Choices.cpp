/*
 * Translates the player's mode and character between enum values and the names kept in the
 * settings. Writing goes through nameOf; reading looks the name up in the same tables, and the
 * current... functions then replace what is absent or unplayable with a default.
 */
#include "game/Choices.h"

#include <algorithm>
#include <array>
#include <span>

namespace kelvane {

namespace {

// In the order of their enums, where the default comes first.
constexpr std::array kModeNames{"kGameModeEasy", "kGameModeNormal", "kGameModeHard"};
constexpr std::array kCharacterNames{"kCharacterNerd",    "kCharacterCheerleader", "kCharacterFootballer",
                                     "kCharacterTeacher", "kCharacterPrincipal",   "kCharacterJanitor"};

template <typename Choice>
std::optional<Choice> choiceNamed(const std::optional<std::string>& name, std::span<const char* const> names)
{
    const auto found = std::ranges::find(names, name.value_or(""));
    // The position in the table becomes the enum value: "kGameModeHard" is found at 2 and gives
    // the enumerator with value 2. Reordering an enum without its table would therefore change
    // what saved names mean.
    return found == names.end() ? std::nullopt : std::optional{static_cast<Choice>(found - names.begin())};
}

} // namespace

std::string nameOf(GameMode mode)
{
    // A value outside the enum makes at() throw std::out_of_range.
    return kModeNames.at(static_cast<std::size_t>(mode));
}

std::string nameOf(CharacterId character)
{
    return kCharacterNames.at(static_cast<std::size_t>(character));
}

std::optional<GameMode> storedGameMode(const ZQSettingsFile& settings)
{
    return choiceNamed<GameMode>(settings.read<std::string>(kCurrentGameMode), kModeNames);
}

std::optional<CharacterId> storedCharacter(const ZQSettingsFile& settings)
{
    return choiceNamed<CharacterId>(settings.read<std::string>(kCurrentCharacter), kCharacterNames);
}

GameMode currentGameMode(const ZQSettingsFile& settings)
{
    return storedGameMode(settings).value_or(GameMode{});
}

CharacterId currentCharacter(const ZQSettingsFile& settings)
{
    const auto character = storedCharacter(settings).value_or(CharacterId{});
    // The Janitor has an empty ladder, so a run cannot start with him. storedCharacter still
    // reports him as saved.
    return character == kCharacterJanitor ? kCharacterNerd : character;
}

void setCurrentGameMode(ZQSettingsFile& settings, GameMode mode)
{
    settings.write(kCurrentGameMode, nameOf(mode));
}

void setCurrentCharacter(ZQSettingsFile& settings, CharacterId character)
{
    settings.write(kCurrentCharacter, nameOf(character));
}

} // namespace kelvane

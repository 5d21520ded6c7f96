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
Choice choiceNamed(const std::optional<std::string>& name, std::span<const char* const> names)
{
    const auto found = std::ranges::find(names, name.value_or(""));
    return found == names.end() ? Choice{} : static_cast<Choice>(found - names.begin());
}

} // namespace

std::string nameOf(GameMode mode)
{
    return kModeNames.at(static_cast<std::size_t>(mode));
}

std::string nameOf(CharacterId character)
{
    return kCharacterNames.at(static_cast<std::size_t>(character));
}

GameMode currentGameMode(const ZQSettingsFile& settings)
{
    return choiceNamed<GameMode>(settings.read<std::string>(kCurrentGameMode), kModeNames);
}

CharacterId currentCharacter(const ZQSettingsFile& settings)
{
    const auto character =
        choiceNamed<CharacterId>(settings.read<std::string>(kCurrentCharacter), kCharacterNames);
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

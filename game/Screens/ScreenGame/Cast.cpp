/*
 * Holds the fixed data of the characters in one table and finds a character's row by its id.
 */
#include "game/Screens/ScreenGame/Cast.h"

#include <algorithm>

namespace kelvane {

namespace {

// The order of the rows does not matter, since the lookup compares ids. The points feed the fight
// rules: a defense of 5 gives 400 + 20 * 5 = 500 life before any handicap. The offsets are for a
// fighter who faces right, and `Character::attack` mirrors them for the other side. The janitor
// has no points and no sounds, and `Character::playSound` skips a null title.
constexpr CastMember kCast[] = {
    {.id = kCharacterCheerleader,
     .name = "CHEERLEADER",
     .points = {.attack = 4, .defense = 5, .dexterity = 4, .luck = 8},
     .attackOffset = {70, 0},
     .thumb = "thumb_cheer",
     .statusImage = "idle1_cheer",
     .gameOverImage = "thumb_endgame_cheerleader",
     .sounds = {kSFXCheerleaderAttack, kSFXCheerleaderDodge, kSFXCheerleaderHit, kSFXCheerleaderDie}},
    {.id = kCharacterNerd,
     .name = "NERD",
     .points = {.attack = 6, .defense = 3, .dexterity = 9, .luck = 2},
     .attackOffset = {50, 0},
     .thumb = "thumb_nerd",
     .statusImage = "idle1_nerd",
     .gameOverImage = "thumb_endgame_nerd",
     .sounds = {kSFXNerdAttack, kSFXNerdDodge, kSFXNerdHit, kSFXNerdDie}},
    {.id = kCharacterFootballer,
     .name = "QUARTERBACK",
     .points = {.attack = 12, .defense = 4, .dexterity = 3, .luck = 1},
     .attackOffset = {70, 0},
     .thumb = "thumb_foot",
     .statusImage = "idle1_foot",
     .gameOverImage = "thumb_endgame_quarterback",
     .sounds = {kSFXQuarterbackAttack, kSFXQuarterbackDodge, kSFXQuarterbackHit, kSFXQuarterbackDie}},
    {.id = kCharacterTeacher,
     .name = "TEACHER",
     .points = {.attack = 5, .defense = 8, .dexterity = 5, .luck = 2},
     .attackOffset = {60, 0},
     .thumb = "thumb_teacher",
     .statusImage = "idle1_teacher",
     .gameOverImage = "thumb_endgame_teacher",
     .sounds = {kSFXTeacherAttack, kSFXTeacherDodge, kSFXTeacherHit, kSFXTeacherDie}},
    {.id = kCharacterPrincipal,
     .name = "PRINCIPAL",
     .points = {.attack = 7, .defense = 7, .dexterity = 7, .luck = 7},
     .attackOffset = {60, 0},
     .thumb = "thumb_principal",
     .statusImage = "idle1_principal",
     .gameOverImage = "thumb_endgame_principal",
     .sounds = {kSFXPrincipalAttack, kSFXPrincipalDodge, kSFXPrincipalHit, kSFXPrincipalDie}},
    {.id = kCharacterJanitor, .name = "JANITOR", .gameOverImage = "thumb_endgame_janitor"},
};

} // namespace

// The id must have a row, because the result of the search is dereferenced as it is. The table
// lasts for the whole run, so a `Character` can keep the reference.
const CastMember& castMember(CharacterId id)
{
    return *std::ranges::find(kCast, id, &CastMember::id);
}

} // namespace kelvane

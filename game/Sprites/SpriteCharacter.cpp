/*
 * Makes a fighter's sprite from two tables, one of each character's sheets and tag, the other of
 * the poses they share. The side chooses the sheet and a digit in the frame names, and each pose
 * becomes a sequence of its own under the name that the header gives it.
 */
#include "game/Sprites/SpriteCharacter.h"

#include "engine/core/Error.h"
#include "game/Sheets.h"

#include <algorithm>

namespace kelvane {

namespace {

struct Artwork {
    CharacterId id;
    Sheet front;
    Sheet back;
    const char* tag;
};

constexpr Artwork kArtwork[] = {
    {kCharacterNerd, fightSheet("Nerd-sheet"), fightSheet("NerdBack-sheet"), "nerd"},
    {kCharacterCheerleader, fightSheet("Cheerleader-sheet"), fightSheet("CheerleaderBack-sheet"), "cheer"},
    {kCharacterFootballer, fightSheet("Footballer-sheet"), fightSheet("FootballerBack-sheet"), "foot"},
    {kCharacterTeacher, fightSheet("Teacher-sheet"), fightSheet("TeacherBack-sheet"), "teacher"},
    {kCharacterPrincipal, fightSheet("Principal-sheet"), fightSheet("PrincipalBack-sheet"), "principal"},
};

struct Pose {
    const char* sequence;
    const char* frame;
};

// The idle pose stands first. The header promises a sprite in that pose, and newSprite is told
// nothing else about where to begin.
constexpr Pose kPoses[] = {
    {kIdleSequence, "idle"},        {kAttackSequence, "attack"}, {kHitSequence, "hit"},
    {kCriticalHitSequence, "crit"}, {kMissSequence, "dodge"},    {kDeadSequence, "faint"},
};

} // namespace

std::unique_ptr<engine::Sprite> newSpriteCharacter(const ZQUtil& util, CharacterId id, Side position)
{
    // Gives the end of the table for an unknown id, so the check below must come before the
    // pointer is used.
    const auto* artwork = std::ranges::find(kArtwork, id, &Artwork::id);
    engine::require(artwork != std::end(kArtwork),
                    "ERROR : SpriteCharacter : new - this character has no sprite");

    const bool fromFront = position == Side::front;
    const Sheet& files = fromFront ? artwork->front : artwork->back;
    const auto sheet = util.newImageSheet(files.imageSheet(), files.sheetInfo());
    // The nerd seen from behind gets "2_nerd", which makes the idle frame "idle2_nerd"; from the
    // front it is "idle1_nerd". Every sheet must name its frames this way.
    const auto suffix = std::string{fromFront ? "1_" : "2_"} + artwork->tag;

    std::vector<engine::SpriteSequence> sequences;
    for (const auto& pose : kPoses)
        sequences.push_back(
            {.name = pose.sequence,
             .frames = frameIndexesFromImageSheetByName(*sheet.sheetInfo, {pose.frame + suffix}),
             .loopCount = 1});
    return util.newSprite(sheet.imageSheet, std::move(sequences));
}

} // namespace kelvane

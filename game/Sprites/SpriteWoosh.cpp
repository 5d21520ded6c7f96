/*
 * Makes the one-sequence woosh sprite from frames of the shared game sheet.
 */
#include "game/Sprites/SpriteWoosh.h"

#include "game/Sheets.h"

namespace kelvane {

std::unique_ptr<engine::Sprite> newSpriteWoosh(const ZQUtil& util)
{
    const auto sheet = util.newImageSheet(kGameSheet.imageSheet(), kGameSheet.sheetInfo());
    // The format gives the frames "vush01" to "vush04", which must exist in that sheet.
    return util.newSprite(sheet.imageSheet,
                          {{.name = kWooshSequence,
                            .frames = frameIndexesFromImageSheetByFormat(*sheet.sheetInfo, "vush%02d", 1, 4),
                            .time = 300ms,
                            .loopCount = 1}});
}

} // namespace kelvane

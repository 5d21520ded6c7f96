/*
 * Loads the game's real assets and checks them against what the code asks for by name. The list of
 * needed sheets gives each sheet's frames in order; every sheet is then loaded on a plain and on a
 * dense screen, checked by itself, and compared between the two. Audio is checked from the game's
 * configuration: each title's file is decoded in full.
 */
#include "desktop/audio/SoundFile.h"
#include "game/Kelvane.h"
#include "tests/support/Harness.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace kelvane {
namespace {

/// The frames of each sheet under assets/, in the order of their numbers.
std::map<std::string, std::string> neededSheets()
{
    // Names are separated by blanks, and a name's place in the string is its frame number, counted
    // from 1. Where a string runs over several literals, the blank at the end of a literal keeps
    // two names from joining.
    std::map<std::string, std::string> sheets{
        {"General/General-sheet",
         "0-fill bg border_bottom border_left border_right border_top box_border_bottom box_border_left "
         "box_border_right box_border_top box_corner_botleft box_corner_botright box_corner_topleft "
         "box_corner_topright bt_facebook_notpressed bt_facebook_pressed bt_gamecenter_notpressed "
         "bt_gamecenter_pressed bt_options_notpressed bt_options_pressed bt_style10_notpressed "
         "bt_style10_pressed bt_style1_notpressed bt_style1_pressed bt_style2_notpressed bt_style2_pressed "
         "bt_style3_notpressed bt_style3_pressed bt_style5_notpressed bt_style5_pressed bt_style6_notpressed "
         "bt_style6_pressed bt_use_notavailable bt_use_notpressed bt_use_notselect bt_use_pressed "
         "corner_botleft corner_botright corner_topleft corner_topright header_bg holder_bg_amount "
         "holder_bg_coins holder_bg_highscore"},
        {"ScreenAchievements/Achievements-sheet",
         "bg_cell_achiev bg_cell_achiev_display bt_unlock_notpressed bt_unlock_pressed checked icon_cookie "
         "icon_difficulty_1 icon_difficulty_2 icon_difficulty_3 icon_fever icon_hint icon_life icon_lvl "
         "icon_special objectives_complete"},
        {"ScreenCredits/Credits-sheet", "logo_brenvik logo_vorlane"},
        {"ScreenGame/CharacterThumb", "idle1_cheer idle1_foot idle1_nerd idle1_principal idle1_teacher"},
        {"ScreenGame/Game-sheet", "0-fill k o vush01 vush02 vush03 vush04"},
        {"ScreenGame/Hud-sheet",
         "0-fill back_delaybar_atk back_delaybar_def bg_delay_bar bg_life_bar bg_power_bar border_top_hud "
         "bt_pause_notpressed bt_pause_pressed hand marker_power_bar tap thumb_cheer thumb_foot thumb_nerd "
         "thumb_principal thumb_teacher"},
        {"ScreenGame/WarningAtk-sheet", "arrow_atk attack_go attack_time"},
        {"ScreenGame/WarningCounter-sheet", "arrow_counteratk counterattack_go counterattack_time"},
        {"ScreenGame/WarningDef-sheet", "arrow_dodge defense_go defense_time"},
        {"ScreenGameOver/GameOver-sheet",
         "bg_life_bar_endgame icon_coffee_mug_off icon_coffee_mug_on icon_energy_drink_off "
         "icon_energy_drink_on paper_nextenemy thumb_endgame_cheerleader thumb_endgame_janitor "
         "thumb_endgame_nerd thumb_endgame_principal thumb_endgame_quarterback thumb_endgame_teacher"},
        {"ScreenHome/Home-sheet", "bt_moregames_notpressed bt_moregames_pressed bt_play_notpressed "
                                  "bt_play_pressed bt_shop_notpressed bt_shop_pressed game_title"},
        {"ScreenInventory/Inventory-sheet",
         "icon_item_band-aid icon_item_coffee icon_item_energy_drink icon_item_first_aid"},
        {"ScreenPreGame/PreGame-sheet", "icon_mode_easy icon_mode_hard icon_mode_normal"},
        {"ScreenShop/Shop-sheet", "icon_coin icon_coin_2 icon_coin_bag icon_noads"},
    };
    const std::pair<const char*, const char*> fighters[] = {{"Cheerleader", "cheer"},
                                                            {"Footballer", "foot"},
                                                            {"Nerd", "nerd"},
                                                            {"Principal", "principal"},
                                                            {"Teacher", "teacher"}};
    // Each fighter gets two sheets, with 1 in the frame names for the front and 2 for the back.
    // The poses must stay in this order, as it gives the frame numbers: "attack1_nerd" is frame 1
    // and "idle1_nerd" frame 6. The += creates a sheet's entry at the first pose.
    for (const auto& [fighter, tag] : fighters)
        for (const auto* pose : {"attack", "crit", "dodge", "faint", "hit", "idle"}) {
            sheets[fmt::format("ScreenGame/{}-sheet", fighter)] += fmt::format("{}1_{} ", pose, tag);
            sheets[fmt::format("ScreenGame/{}Back-sheet", fighter)] += fmt::format("{}2_{} ", pose, tag);
        }
    return sheets;
}

/// Checks one variant of a sheet by itself, and returns its frames.
std::vector<engine::Bounds> checkedFrames(const ZQUtil& util, const std::string& name,
                                          const std::string& frameNames)
{
    const auto sheet = util.newImageSheet("assets/" + name + ".png", "assets/" + name);
    const auto& [frames, width, height] = sheet.sheetInfo->getSheet();
    EXPECT_EQ(sheet.imageSheet.frame(1).texture->pixelSize(), (engine::Size{width, height}));
    // A frame that reaches beyond the texture would be cut by the intersection and no longer equal
    // itself.
    for (const auto& frame : frames)
        EXPECT_EQ(frame.intersected({0, 0, width, height}), frame);

    std::istringstream names{frameNames};
    int count = 0;
    for (std::string frame; names >> frame;)
        EXPECT_EQ(sheet.sheetInfo->getFrameIndex(frame), ++count) << frame;
    // Together with the numbering above, this also catches frames in the sheet that the list does
    // not name.
    EXPECT_EQ(std::ssize(frames), count);
    return frames;
}

TEST(Assets, EverySheetHasItsFramesInBothVariants)
{
    // The second screen has twice the pixels on each side, so the same sheet names load at double
    // density.
    test::Harness plainScreen{{.screen = {480, 320}}};
    test::Harness denseScreen{{.screen = {960, 640}}};
    const ZQUtil plainUtil{plainScreen.engine(), contentConfig()};
    const ZQUtil denseUtil{denseScreen.engine(), contentConfig()};

    const auto sheets = neededSheets();
    EXPECT_EQ(sheets.size(), 24);
    for (const auto& [name, frameNames] : sheets) {
        SCOPED_TRACE(name);
        const auto plain = checkedFrames(plainUtil, name, frameNames);
        const auto dense = checkedFrames(denseUtil, name, frameNames);
        // Stops here if the counts differ, since the loop uses one index for both lists.
        ASSERT_EQ(dense.size(), plain.size());
        for (std::size_t index = 0; index < plain.size(); ++index) {
            // One pixel of tolerance allows for odd sizes: a frame 31 wide may be 15 or 16 in the
            // plain sheet, and twice that is 30 or 32.
            EXPECT_NEAR(dense[index].width(), 2 * plain[index].width(), 1) << "frame " << index + 1;
            EXPECT_NEAR(dense[index].height(), 2 * plain[index].height(), 1) << "frame " << index + 1;
        }
    }
}

TEST(Assets, EveryAudioTitleHasAFileOfItsOwnThatDecodes)
{
    test::Harness app;
    const ZQConfig config{engine::ServiceSettings{}, ZQDevices{app.system}};
    std::set<std::string> files;
    for (const auto& [title, entry] : config.configZQAudio) {
        SCOPED_TRACE(title);
        desktop::SoundFile sound{app.files.pathOf({entry.file, engine::Folder::resources})};
        // The buffer has room for the whole sound, so a file that breaks off or fails to decode
        // halfway gives fewer samples than it announced.
        std::vector<std::int16_t> samples(sound.sampleCount());
        EXPECT_EQ(sound.read(samples), samples.size());
        EXPECT_GT(sound.length(), 0ms);
        // The insertion fails if an earlier title already uses this file.
        EXPECT_TRUE(files.insert(entry.file).second);
        EXPECT_FALSE(entry.groups.empty());
    }
    // Fixes the number of files, so that an entry lost from the configuration is noticed; the loop
    // alone would pass with fewer.
    EXPECT_EQ(files.size(), 37);
}

} // namespace
} // namespace kelvane

#include "game/ZQConfig.h"

#include "game/Choices.h"
#include "game/Constants.h"

namespace kelvane {

namespace {

ZQSettingsFileConfig settingsDefaults()
{
    return {
        {kFirstPlay, true},
        {kBoughtSomething, false},
        {kPlayCount, 0},
        {kAttackTutorialCount, 0},
        {kDefenseTutorialCount, 0},
        {kCounterTutorialCount, 0},
        {kTapTutorialCount, 0},
        {kCompletedGame, 0},
        {kCurrentGameMode, nameOf(kGameModeEasy)},
        {kCurrentCharacter, nameOf(kCharacterNerd)},
    };
}

ZQAudioConfig audioCatalogue()
{
    constexpr int forever = engine::AudioDevice::kLoopForever;
    const std::string folder = soundsResourcesFolder;
    const std::vector<std::string> general{kGeneralSoundGroup};
    const std::vector<std::string> game{kGameSoundGroup};
    // The fighters also speak outside the fight, in the story.
    const std::vector<std::string> both{kGeneralSoundGroup, kGameSoundGroup};

    return {
        {kBGMMenu,
         {.file = folder + "bgm_menu.mp3",
          .groups = general,
          .isBackground = true,
          .loops = forever,
          .fadein = 500ms}},
        {kBGMStory,
         {.file = folder + "bgm_story.mp3",
          .groups = general,
          .isBackground = true,
          .loops = forever,
          .fadein = 500ms}},
        {kBGMIntroGame, {.file = folder + "bgm_game_intro.mp3", .groups = game, .isBackground = true}},
        {kBGMLoopGame,
         {.file = folder + "bgm_game_loop.mp3", .groups = game, .isBackground = true, .loops = forever}},

        {kSFXButtonSound1, {folder + "sfx_button1.wav", general}},
        {kSFXButtonSound2, {folder + "sfx_button2.wav", general}},
        {kSFXButtonSound3, {folder + "sfx_button3.wav", general}},
        {kSFXSlide, {folder + "sfx_slide.wav", general}},
        {kSFXContinue, {folder + "sfx_continue.wav", general}},

        {kSFXChalk, {folder + "sfx_chalk.wav", game}},
        {kSFXAttackTime, {folder + "sfx_attack_time.wav", game}},
        {kSFXDefenseTime, {folder + "sfx_defense_time.wav", game}},
        {kSFXCounterTime, {folder + "sfx_counter_time.wav", game}},
        {kSFXGo, {folder + "sfx_go.wav", game}},
        {kSFXHit, {folder + "sfx_hit.wav", game}},
        {kSFXCriticalHit, {folder + "sfx_critical_hit.wav", game}},
        {kSFXKO, {folder + "sfx_ko.wav", game}},

        {kSFXNerdAttack, {folder + "sfx_nerd_attack.wav", both}},
        {kSFXNerdDodge, {folder + "sfx_nerd_dodge.wav", both}},
        {kSFXNerdHit, {folder + "sfx_nerd_hit.wav", both}},
        {kSFXNerdDie, {folder + "sfx_nerd_die.wav", both}},
        {kSFXCheerleaderAttack, {folder + "sfx_cheerleader_attack.wav", both}},
        {kSFXCheerleaderDodge, {folder + "sfx_cheerleader_dodge.wav", both}},
        {kSFXCheerleaderHit, {folder + "sfx_cheerleader_hit.wav", both}},
        {kSFXCheerleaderDie, {folder + "sfx_cheerleader_die.wav", both}},
        {kSFXQuarterbackAttack, {folder + "sfx_quarterback_attack.wav", both}},
        {kSFXQuarterbackDodge, {folder + "sfx_quarterback_dodge.wav", both}},
        {kSFXQuarterbackHit, {folder + "sfx_quarterback_hit.wav", both}},
        {kSFXQuarterbackDie, {folder + "sfx_quarterback_die.wav", both}},
        {kSFXTeacherAttack, {folder + "sfx_teacher_attack.wav", both}},
        {kSFXTeacherDodge, {folder + "sfx_teacher_dodge.wav", both}},
        {kSFXTeacherHit, {folder + "sfx_teacher_hit.wav", both}},
        {kSFXTeacherDie, {folder + "sfx_teacher_die.wav", both}},
        {kSFXPrincipalAttack, {folder + "sfx_principal_attack.wav", both}},
        {kSFXPrincipalDodge, {folder + "sfx_principal_dodge.wav", both}},
        {kSFXPrincipalHit, {folder + "sfx_principal_hit.wav", both}},
        {kSFXPrincipalDie, {folder + "sfx_principal_die.wav", both}},
    };
}

} // namespace

ZQConfig::ZQConfig(const engine::ServiceSettings& services)
{
    configZQ = {.debug = false,
                .appstoreID = services.text("app.appstoreID"),
                .androidBundle = services.text("app.androidBundle")};

    configZQAnalytics = {.iOS = services.text("analytics.iOS"),
                         .android = services.text("analytics.android")};

    configZQSettingsFile = settingsDefaults();

    configZQAudio = audioCatalogue();
}

} // namespace kelvane

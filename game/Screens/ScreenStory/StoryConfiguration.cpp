/*
 * Holds the characters' stories and picks the one that the current level asks for. Both public
 * functions go through getStory, which looks up the stored character and takes a story by its
 * number; they differ only in which of the level's two indexes they pass. A number that names no
 * story gives an empty result, so callers must check it before opening the story scene.
 */
#include "game/Screens/ScreenStory/StoryConfiguration.h"

#include "game/Choices.h"

#include <map>

namespace kelvane::StoryConfiguration {

namespace {

using Lines = std::vector<Story::Line>;

/// For each character the opening story, and then the closing one.
std::map<CharacterId, std::vector<Lines>> stories()
{
    constexpr auto idle = kCharacterStateIdle;
    constexpr auto attack = kCharacterStateAttack;
    constexpr auto miss = kCharacterStateMiss;
    // The braces nest as character, stories, lines, and then the text and pose of one line. The
    // order of a character's stories is what the level's indexes refer to, so putting a new one in
    // front would renumber the rest. Each text is broken by hand into two rows, which the dialogue
    // box has to hold.
    return {
        {kCharacterNerd,
         {{{"Somebody gave my science project a B plus.\nA B PLUS! I have never been so insulted.", idle},
           {"This textbook has 900 pages, and the whole\nschool is about to go through every one!", attack}},
          {{"Hypothesis: knowledge is power.\nResult: confirmed, four times over.", idle},
           {"My grade has been corrected to an A,\nand my lunch money is mine to keep.", idle},
           {"What? There's still gym class tomorrow?\nI, uh... have a note from my mom.", miss}}}},
        {kCharacterCheerleader,
         {{{"They cut the cheer budget to buy, like, BOOKS.\nDo they even know what glitter costs?", idle},
           {"Give me a K! Give me an O!\nWhat does that spell? You, on the floor!", attack}},
          {{"Top of the pyramid, top of the school,\nand I didn't even chip a nail.", idle},
           {"Ew, no hugs! You're all sweaty from losing.\nYou may clap from over there.", miss}}}},
        {kCharacterFootballer,
         {{{"Coach says I can't play in the big game\nunless I pass all of my classes.", idle},
           {"Passing, I can do. But then he said\nI'd really have to tackle the problem.", idle},
           {"So I'm gonna tackle EVERYBODY\nuntil I find it! Hut, hut, HIKE!", attack}},
          {{"Touchdown! That's four out of four.\nThe math teacher says that's almost all of them.", idle},
           {"Turns out Coach just wanted me to study.\nMan. He should have said so.", idle}}}},
        {kCharacterTeacher,
         {{{"Twenty-two years of spitballs. And today,\nsomebody drank the last of MY coffee.", idle},
           {"Pencils down, everyone. It's time for a pop quiz,\nand I will be doing the popping!", attack}},
          {{"Do you hear that? Silence.\nSo that is what it sounds like.", idle},
           {"You have all failed, the Principal included.\nI expect a full essay on why by Monday.", idle},
           {"Wait. Then I would have to grade them.\nNever mind! Class dismissed!", miss}}}},
        {kCharacterPrincipal,
         {{{"Attention, students. It has come to my notice\nthat somebody in this school is having fun.",
            idle},
           {"Worse, a handsome impostor with a fine\nmoustache has parked in my space.", idle},
           {"Detention is full, so from now on\nI will be making HOUSE CALLS!", attack}},
          {{"Order is restored. I have even suspended myself,\nand I must say I put up a splendid fight.",
            idle},
           {"And now, for the very last time:\nNO FIGHTING IN THE HALLWAYS!", attack}}}},
    };
}

/// Stories count from 1.
std::optional<Story> getStory(const GameContext& context, std::optional<int> index)
{
    const CharacterId character = currentCharacter(context.zq.settings);
    // This has to be a copy: the map is a temporary that is gone at the end of the statement, and
    // a reference into it would dangle. A character that is not in the map gets an empty list, so
    // that every index is then refused.
    const std::vector<Lines> own = stories()[character];
    // Whether there is an index is tested first, since the later tests read it. With two stories,
    // 1 and 2 pass, while 0 and 3 give no story.
    if (!index || *index < 1 || *index > std::ssize(own))
        return std::nullopt;
    return Story{character, own[static_cast<std::size_t>(*index - 1)]};
}

} // namespace

std::optional<Story> getStartStory(const GameContext& context)
{
    return getStory(context, context.gameState.level().storyIndex);
}

std::optional<Story> getEndStory(const GameContext& context)
{
    // The level's number alone decides which story is played, so an end index of 1 would give the
    // opening one.
    return getStory(context, context.gameState.level().endStoryIndex);
}

} // namespace kelvane::StoryConfiguration

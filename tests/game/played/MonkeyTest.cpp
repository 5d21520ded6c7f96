#include "tests/game/played/Monkey.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <set>

// A longer run, here of 100 seeds from 1000 on:
//
//     export MONKEY_FIRST_SEED=1000 MONKEY_SEEDS=100 MONKEY_EVENTS=10000
//     build/check/game_tests --gtest_filter='*Monkeys*'

namespace kelvane {
namespace {

using test::MonkeyLog;

long setting(const char* variable, long fallback)
{
    const char* value = std::getenv(variable);
    return value ? std::stol(value) : fallback;
}

/// Any eight seeds in a row cover each platform with and without a services file, and every screen.
test::HarnessOptions deviceFor(long seed)
{
    constexpr std::array<std::pair<const char*, const char*>, 4> kPlatforms{
        {{"Linux", "PC"}, {"iPhone OS", "iPhone"}, {"iPhone OS", "iPad"}, {"Android", "Android"}}};
    constexpr std::array<engine::Size, 5> kScreens{
        {{960, 640}, {480, 320}, {1136, 640}, {1024, 768}, {1680, 720}}};

    const auto number = static_cast<std::size_t>(seed);
    const auto [platform, model] = kPlatforms.at(number % kPlatforms.size());
    test::HarnessOptions device{
        .screen = kScreens.at(number % kScreens.size()), .platform = platform, .model = model};
    if (number / kPlatforms.size() % 2 == 1)
        device.documents["services.json"] = test::FickleWorld::servicesFile();
    return device;
}

std::set<std::string> sightsOn(const test::HarnessOptions& device)
{
    std::set<std::string> sights{homeScreenModule,      shopScreenModule,      settingsScreenModule,
                                 creditsScreenModule,   preGameScreenModule,   characterSelectionScreenModule,
                                 inventoryScreenModule, storyScreenModule,     gameScreenModule,
                                 pauseScreenModule,     continueScreenModule,  MonkeyLog::kVictory,
                                 MonkeyLog::kDefeat,    MonkeyLog::kCrossFade, MonkeyLog::kSpinner,
                                 "Test store",          "Are you sure?"};
    if (device.documents.contains("services.json"))
        sights.insert({MonkeyLog::kWebPage, MonkeyLog::kBanner, "Log in"});
    return sights;
}

struct Monkeys : testing::TestWithParam<long> {};

TEST_P(Monkeys, GetEverywhereAndBreakNothing)
{
    // It plays on until it has been everywhere, so that no change to the game needs luckier seeds.
    constexpr long kPatience = 100'000;
    const long events = setting("MONKEY_EVENTS", 3000);
    auto device = deviceFor(GetParam());
    auto unseen = sightsOn(device);

    MonkeyLog log;
    test::Dice seeds{static_cast<std::uint64_t>(GetParam())};
    while (log.events < events || (!unseen.empty() && log.events < kPatience)) {
        device.seed = static_cast<std::uint64_t>(seeds.integer(1'000'000'000));
        device.documents = test::Monkey{device, log}.play();
        // A fresh installation now and then, since what is bought for good closes some ways.
        if (seeds.oneIn(3))
            device.documents = deviceFor(GetParam()).documents;
        std::erase_if(unseen, [&](const auto& sight) { return log.seen.contains(sight); });
    }

    EXPECT_THAT(unseen, testing::IsEmpty());
    fmt::print("{} events, {} launches, {} ways home. Seen: {}\n", log.events, log.launches, log.waysHome,
               log.seen);
}

const long kFirstSeed = setting("MONKEY_FIRST_SEED", 0);

INSTANTIATE_TEST_SUITE_P(Played, Monkeys, testing::Range(kFirstSeed, kFirstSeed + setting("MONKEY_SEEDS", 8)),
                         testing::PrintToStringParamName());

} // namespace
} // namespace kelvane

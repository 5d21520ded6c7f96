#include "zqlibrary/foundation/ZQTable.h"

#include "tests/support/FakeHost.h"
#include "zqlibrary/foundation/ZQLogger.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace zq::table {
namespace {

using nlohmann::json;
using testing::ElementsAre;

TEST(ZQTable, CompletesAndMergesRecordsAtEveryDepth)
{
    const auto options = R"({"a": 1, "off": false, "n": 5, "s": {"x": 1, "z": 2}})"_json;
    const auto defaults = R"({"a": 2, "b": 3, "off": true, "n": {"y": 1}, "s": {"x": 9, "y": 8}})"_json;

    auto completed = options;
    EXPECT_EQ(insertDefaultKeys(completed, defaults),
              R"({"a": 1, "b": 3, "off": false, "n": 5, "s": {"x": 1, "y": 8, "z": 2}})"_json);
    auto merged = options;
    EXPECT_EQ(merge(merged, defaults),
              R"({"a": 2, "b": 3, "off": true, "n": {"y": 1}, "s": {"x": 9, "y": 8, "z": 2}})"_json);
    json absent;
    EXPECT_EQ(insertDefaultKeys(absent, defaults), defaults);
}

TEST(ZQTable, ListsAreRecordsKeyedByPositionAndNullsAreAbsent)
{
    struct Case {
        const char* options;
        const char* defaults;
        const char* completed;
        const char* merged;
    };
    const Case cases[] = {
        {R"({"l": [1]})", R"({"l": [7, 8, 9]})", R"({"l": [1, 8, 9]})", R"({"l": [7, 8, 9]})"},
        {R"({"l": [1, 2, 3]})", R"({"l": [7]})", R"({"l": [1, 2, 3]})", R"({"l": [7, 2, 3]})"},
        {R"([{"x": 1}])", R"([{"x": 9, "y": 8}, {"x": 5}])", R"([{"x": 1, "y": 8}, {"x": 5}])",
         R"([{"x": 9, "y": 8}, {"x": 5}])"},
        {R"({"l": [null, 2], "a": null})", R"({"l": [1, 5], "a": 3})", R"({"l": [1, 2], "a": 3})",
         R"({"l": [1, 5], "a": 3})"},
        {R"({"a": 1, "l": [1, 2], "s": {"x": 1}})",
         R"({"a": null, "l": [null, 3, null], "s": null, "t": {"u": null}})",
         R"({"a": 1, "l": [1, 2], "s": {"x": 1}, "t": {}})",
         R"({"a": 1, "l": [1, 3], "s": {"x": 1}, "t": {}})"},
        {R"({"l": [1]})", R"({"l": [null, null, 3]})", R"({"l": [1, null, 3]})", R"({"l": [1, null, 3]})"},
        {R"({"l": {"a": 1}, "r": [1]})", R"({"l": [1], "r": {"a": 1}})", R"({"l": {"a": 1}, "r": [1]})",
         R"({"l": [1], "r": {"a": 1}})"},
        {"null", R"([1, {"x": null}])", R"([1, {}])", R"([1, {}])"},
    };
    for (const auto& [options, defaults, completed, merged] : cases) {
        auto completing = json::parse(options);
        EXPECT_EQ(insertDefaultKeys(completing, json::parse(defaults)), json::parse(completed)) << options;
        auto merging = json::parse(options);
        EXPECT_EQ(merge(merging, json::parse(defaults)), json::parse(merged)) << options;
    }
}

TEST(ZQTable, AWholeNumberMustBeWholeAndInRange)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"7", 7},           {"-7.0", -7},         {"2147483647", 2147483647},
        {"2147483648", {}}, {"2147483648.0", {}}, {"-2147483649", {}},
        {"7.5", {}},        {"1e300", {}},        {"18446744073709551615", {}},
        {"true", {}},       {"\"7\"", {}},        {"[7]", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(as<int>(json::parse(text)), expected) << text;
    EXPECT_FALSE(as<std::int64_t>("9223372036854775808.0"_json));
    EXPECT_FALSE(valueAt<bool>("[true]"_json, "key"));
}

TEST(ZQTable, SearchesAndCountsFromOne)
{
    const auto list = R"(["a", "b", "b"])"_json;
    EXPECT_EQ(search(list, "b"), ZQKey{2});
    EXPECT_EQ(search(R"({"key": 4})"_json, 4), ZQKey{"key"});
    EXPECT_FALSE(search(list, "c"));
    EXPECT_EQ(instances(list, "b"), 2);
}

TEST(ZQTable, ShufflingReachesEveryOrder)
{
    engine::Random random{1};
    std::set<std::string> orders;
    for (int round = 0; round < 100; ++round) {
        auto list = "[1, 2, 3]"_json;
        shuffle(list, random);
        orders.insert(list.dump());
    }
    EXPECT_THAT(orders, ElementsAre("[1,2,3]", "[1,3,2]", "[2,1,3]", "[2,3,1]", "[3,1,2]", "[3,2,1]"));
}

TEST(ZQLogger, PrintsUpToTheFirstNullAndKeepsRecordsOutOfTheFile)
{
    test::FakeFiles files;
    test::FakeSystem system;
    ZQLogger{files, system, {.debug = false}}.error({"unheard"});
    EXPECT_FALSE(files.exists({"log.txt"}));

    ZQLogger{files, system, {.debug = true}}.log(kLoggerWarning,
                                                 {"low", R"({"ab": ["x"], "n": 1})"_json, 3, nullptr, 4});
    EXPECT_THAT(system.console,
                ElementsAre("", "WARNING:1: low", "WARNING:2: table {", "  [ab] => table {",
                            "            [1] => \"x\"", "          }", "  [n] => 1", "}", "WARNING:3: 3"));
    EXPECT_EQ(files.get("log.txt"), "low\n3\n");
}

} // namespace
} // namespace zq::table

/*
 * Checks that the game survives damaged files: it must start, play on, save again, keep the
 * damaged content and tell the player once. The fixture plays one session and keeps its files as
 * the sound set. Each test then alters a copy of that set, installs it with setDocuments() before
 * launch(), and compares alerts, balances and files with what one session is known to earn, 1160
 * coins and a high score of 250. Most of the damage goes through playWith(), which hits one file
 * at a time.
 */
#include "desktop/services/LocalServices.h"
#include "tests/game/saves/SavesTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace kelvane {
namespace {

using desktop::LocalAnalytics;
using nlohmann::json;

// The generator has a fixed seed, so each run gets the same bytes and a failure can be repeated.
// Bytes from 0 to 255 include zeros, quotes and sequences that are not valid UTF-8.
std::string noise(std::size_t size)
{
    engine::Random random{1};
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.integer(0, 255)); });
    return bytes;
}

// The result is well-formed JSON of 100,000 characters. Its depth is the trouble, since a reader
// that calls itself for each level could run out of stack.
std::string deeplyNested()
{
    constexpr std::size_t kDepth = 50'000;
    return std::string(kDepth, '[') + std::string(kDepth, ']');
}

// A plain function pointer is enough because the lambdas below capture nothing. The name becomes
// part of the test's name, so it must consist of letters, digits or underscores.
struct Damage {
    const char* name;
    std::string (*apply)(const std::string& sound);
};

// Some entries ignore the sound content and others cut or overwrite it. Halves are rounded down,
// so 11 bytes cut in half leave 5, and BinaryFromTheMiddle makes 10 of them. The last one is valid
// in form, but 1e999 is too large for a double.
constexpr Damage kDamages[]{
    {"Empty", [](const std::string&) { return std::string{}; }},
    {"CutAfterAFewBytes", [](const std::string& sound) { return sound.substr(0, 5); }},
    {"CutInHalf", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
    {"Zeroed", [](const std::string& sound) { return std::string(sound.size(), '\0'); }},
    {"Binary", [](const std::string&) { return noise(5000); }},
    {"BinaryFromTheMiddle",
     [](const std::string& sound) { return sound.substr(0, sound.size() / 2) + noise(sound.size() / 2); }},
    {"DeeplyNested", [](const std::string&) { return deeplyNested(); }},
    {"DeeplyNestedInside", [](const std::string&) { return R"({"levels":)" + deeplyNested() + "}"; }},
    {"ANumberOutOfRange", [](const std::string&) { return std::string{R"({"kCreditCoins":1e999})"}; }},
};

/// The place of every value in a document. The first entry of a list stands for all.
void findPlaces(const json& value, const json::json_pointer& place, std::vector<json::json_pointer>& places)
{
    // The container is listed before what it holds, starting with the document itself. For
    // {"a":[5,6],"b":1} the places are the root, /a, /a/0 and /b. An empty list adds its own place
    // and nothing below it.
    places.push_back(place);
    if (value.is_array() && !value.empty())
        findPlaces(value.front(), place / 0, places);
    else if (value.is_object())
        for (const auto& [key, inner] : value.items())
            findPlaces(inner, place / key, places);
}

/// Damages, one at a time, whichever files a session of play leaves behind.
struct DamagedSaves : SavesTest {
    // The tests copy this before changing it, so one fixture can serve many rounds of damage.
    Documents sound;

    DamagedSaves()
    {
        // The session runs in the constructor, and since each test gets a new fixture, each starts
        // from files of its own.
        launch();
        playAndExit();
        sound = documents();
    }

    /// The game must start, play and save, and the damage must cost it no other file.
    void playWith(const std::string& file, const std::string& content)
    {
        // The other files stay sound, so anything else that goes missing afterwards is the fault
        // of this one file.
        auto damaged = sound;
        damaged[file] = content;
        setDocuments(damaged);

        launch();
        // A save that was set aside is told of, with the place of its copy.
        const auto told = answerAlerts();
        // Damage alone does not call for an alert. One is expected when the file is a game save
        // and a copy was really set aside, and otherwise there must be none.
        const bool setAside = isAGameSave(file) && documents().contains(file + ".damaged");
        EXPECT_EQ(told.size(), setAside ? 1 : 0);
        // Guards front(), since the expectation above does not stop the test when it fails.
        if (setAside && !told.empty()) {
            EXPECT_THAT(told.front().message, testing::HasSubstr(copyOf(file)));
        }
        EXPECT_EQ(app.engine().scenes.sceneName(), homeScreenModule);
        // Only the damaged file may lose its own value. With the settings damaged, for example,
        // the coins must still be 1160 while the high score is free to differ.
        EXPECT_TRUE(coins() == 1160 || file == ZQCredits::kFileName);
        EXPECT_TRUE(highScore() == 250 || file == ZQSettingsFile::kFileName);

        // The balance is read after the damage has been dealt with, so the sum holds either way: 0
        // + 1160 if the credits were reset, 1160 + 1160 if they were kept. Parsing the file also
        // shows that it has become valid JSON again.
        const double before = coins();
        playAndExit();
        EXPECT_EQ(json::parse(app.files.get(ZQCredits::kFileName)).at(kCreditCoins), before + 1160);
        // A game that ran on without being able to save would pass the checks on screen, so the
        // printed output is searched too.
        EXPECT_FALSE(app.system.printed("could not be written") || app.system.printed("ZQDB -"));
    }

    [[nodiscard]] static bool isAGameSave(const std::string& file)
    {
        // These are the files whose damage the player is told of. The others that a session leaves
        // must be survived as well, but without an alert.
        return file == ZQSettingsFile::kFileName || file == ZQCredits::kFileName ||
               file == ZQAchievementsManager::kFileName;
    }
    [[nodiscard]] std::string copyOf(const std::string& file) const
    {
        // Gives the full path, as the alert shows it, and not the bare file name.
        return app.files.pathOf({file + ".damaged"}).string();
    }

    /// Whether the text is still in the file, or in a copy beside it.
    [[nodiscard]] bool isKept(const std::string& file, const std::string& text) const
    {
        // Matching on the start of the name takes in both the file and the copy, whose name is the
        // file's with an ending added.
        return std::ranges::any_of(documents(), [&](const auto& document) {
            return document.first.starts_with(file) && document.second.find(text) != std::string::npos;
        });
    }
};

TEST_F(DamagedSaves, ASessionLeavesEverySaveAndTakesNoneForDamaged)
{
    // The tests that loop over the sound files damage just what is in there, so a file missing
    // from a session would quietly go untested. This list guards against that.
    for (const auto* file :
         {ZQSettingsFile::kFileName, ZQCredits::kFileName, ZQAchievementsManager::kFileName, ZQDB::kFileName,
          desktop::TestStore::kLedgerFile, desktop::LocalGameNetwork::kFile,
          desktop::LocalNotifications::kFile, LocalAnalytics::kFileName})
        EXPECT_TRUE(sound.contains(file)) << file;

    // A second session on untouched files must print nothing about damage, or the other tests
    // could be passing on false alarms.
    launch();
    playAndExit();
    EXPECT_FALSE(app.system.printed("damaged"));
}

TEST_F(DamagedSaves, AValueOfTheWrongKindStopsNothingAndIsKept)
{
    // A number unlikely to turn up in a save by itself, so finding its digits means that the
    // altered value was kept.
    constexpr int kMark = 987'654'321;
    for (const auto& [file, content] : sound) {
        // The remaining files have no JSON values to exchange.
        if (!file.ends_with(".json"))
            continue;
        const auto document = json::parse(content);
        std::vector<json::json_pointer> places;
        findPlaces(document, json::json_pointer{}, places);

        // One value is changed per launch, each time in a new copy of the sound document.
        for (const auto& place : places) {
            SCOPED_TRACE(file + place.to_string());
            auto damaged = document;
            // Text becomes a number, and everything else becomes text, including whole lists and
            // objects. A balance of 1160 turns into "987654321". The digits are the same in either
            // form, so one search finds both.
            damaged[place] = document[place].is_string() ? json(kMark) : json(std::to_string(kMark));
            playWith(file, damaged.dump());
            EXPECT_TRUE(isKept(file, std::to_string(kMark)));
        }
    }
}

TEST_F(DamagedSaves, ATableOfTheWrongShapeStopsNothingAndIsKept)
{
    // The game has to be running for its database to be open to these statements.
    launch();
    game->zq.db.execute("DROP TABLE achievements");
    // The table keeps its name but has a single column, note, so queries for the expected columns
    // meet the wrong shape.
    game->zq.db.execute("CREATE TABLE achievements AS SELECT 'left by a stranger' AS note");

    launch();
    // No answer is expected here, which differs from an answer of false: the achievement is not
    // known to be locked.
    EXPECT_EQ(game->zq.gameNetwork.isAchievUnlocked("hero"), std::nullopt);
    playAndExit();
    // The search goes through the raw bytes of the database file or its copy.
    EXPECT_TRUE(isKept(ZQDB::kFileName, "left by a stranger"));
}

TEST_F(DamagedSaves, ThePlayerIsToldOnceWhatBecameOfTheDamagedSavesAndWhereTheyAreKept)
{
    // Ends inside a key, so no value can be read from it.
    const std::string kCutShort = "{\"kC";
    const auto withCredits = [&](const char* change, const json& strayTransaction = nullptr) {
        // Starts from the sound credits and replaces just the keys named in the change, so the
        // rest of the file stays usable. A stray transaction is added to the list of granted ones,
        // where a plain number does not belong.
        auto credits = json::parse(sound[ZQCredits::kFileName]);
        credits.update(json::parse(change));
        if (!strayTransaction.is_null())
            credits.at(ZQCredits::kGrantedTransactions).push_back(strayTransaction);
        return credits.dump();
    };
    // The copies are listed in the order in which the alert names them. Every case damages the
    // credits, as the loop looks that file up with at(), which throws if it is missing. Unreadable
    // files lose everything in them, while a bad balance loses itself alone.
    const struct {
        const char* what;
        Documents damage;
        std::vector<std::string> copies;
        const char* text;
        double coins;
        int highScore;
    } cases[]{
        {"unreadable saves",
         {{ZQSettingsFile::kFileName, kCutShort},
          {ZQCredits::kFileName, kCutShort},
          {ZQAchievementsManager::kFileName, kCutShort}},
         {ZQSettingsFile::kFileName, ZQCredits::kFileName, ZQAchievementsManager::kFileName},
         "Part of your save could not be read, so that part starts anew.\n"
         "The save as it was is kept at:\n{}",
         0,
         0},
        {"a balance out of reach",
         {{ZQCredits::kFileName, withCredits(R"({"kCreditCoins": -500})")}},
         {ZQCredits::kFileName},
         "Some of your save could not be used and was reset; the rest is kept.\n"
         "The save as it was is kept at:\n{}",
         0,
         250},
        {"a file damaged twice over, which has one copy",
         {{ZQCredits::kFileName, withCredits(R"({"kCreditCoins": -500})", 7)}},
         {ZQCredits::kFileName},
         "Some of your save could not be used and was reset; the rest is kept.\n"
         "The save as it was is kept at:\n{}",
         0,
         250},
        {"both",
         {{ZQSettingsFile::kFileName, kCutShort},
          {ZQCredits::kFileName, withCredits(R"({"kCreditCoins": -500})")}},
         {ZQSettingsFile::kFileName, ZQCredits::kFileName},
         "Some of your save could not be read or used, so it was reset; the rest is kept.\n"
         "The save as it was is kept at:\n{}",
         0,
         0},
    };
    // The names bind by position, so they must follow the order of the fields above.
    for (const auto& [what, damage, files, text, shownCoins, shownHighScore] : cases) {
        SCOPED_TRACE(what);
        auto damaged = sound;
        for (const auto& [file, content] : damage)
            damaged[file] = content;
        setDocuments(damaged);

        launch();
        const auto told = answerAlerts();
        // The full paths are known only now, as they depend on where the app keeps its files.
        std::vector<std::string> copies;
        for (const auto& file : files)
            copies.push_back(copyOf(file));
        // Stops here if there is no alert, since the next lines read the first one. However many
        // files are damaged, a single alert is expected.
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.front().title, "Damaged save");
        EXPECT_EQ(told.front().message, fmt::format(fmt::runtime(text), fmt::join(copies, "\n\n")));
        EXPECT_EQ(coins(), shownCoins);
        EXPECT_EQ(highScore(), shownHighScore);
        // The stock is not part of the damage, and stays unless its file could not be read.
        const bool creditsUnreadable = damage.at(ZQCredits::kFileName) == kCutShort;
        EXPECT_EQ(game->zq.credits.getCredits(kCreditCoffee), creditsUnreadable ? 0 : 1);
        EXPECT_EQ(game->zq.credits.getCredits(kCreditNoAds), creditsUnreadable ? 0 : 1);

        // A session has saved over the damage by now, so the next launch must have nothing to
        // tell. The coins have grown from what was shown, for example from 0 to 1160.
        playAndExit();
        launch();
        EXPECT_TRUE(answerAlerts().empty());
        EXPECT_EQ(coins(), shownCoins + 1160);
    }
}

TEST_F(DamagedSaves, TheDamageThatALaunchFindsIsToldOnceTheStartUpIsOver)
{
    auto damaged = sound;
    // Both are JSON that breaks off after its first character, in two files, so that one alert has
    // two copies to name.
    damaged[ZQSettingsFile::kFileName] = "{";
    damaged[ZQAchievementsManager::kFileName] = "[";
    setDocuments(damaged);

    // Whatever was asked for before the damage was found, its answer finds the player told.
    std::optional<std::string> onShowAtFirstAnswer;
    // Boots the app directly in order to pass a callback, which posts a timer. The optional tells
    // three outcomes apart: empty if the timer never ran, an empty text if it ran with no alert
    // up, and otherwise the alert's title.
    game = &static_cast<Kelvane&>(app.boot(programInfo(), [this, &onShowAtFirstAnswer] {
        app.engine().timers.post([this, &onShowAtFirstAnswer] {
            const auto* alert = app.engine().dialogs.alert();
            onShowAtFirstAnswer = alert ? alert->title : "";
        });
    }));
    EXPECT_EQ(onShowAtFirstAnswer, "Damaged save");
    const auto told = answerAlerts();
    ASSERT_EQ(told.size(), 1);
    // Checks the end of the message alone, which pins the order of the two copies and the blank
    // line between them.
    EXPECT_THAT(told.front().message, testing::EndsWith(copyOf(ZQSettingsFile::kFileName) + "\n\n" +
                                                        copyOf(ZQAchievementsManager::kFileName)));
}

TEST_F(DamagedSaves, APathInTheAlertKeepsItsNamesWholeAndTwoCopiesStandApart)
{
    // Damage found while the game is away is told in one alert when it comes back.
    launch();
    const std::string folder = "/home/player/Saved Games of Kelvane/my kelvane save folder/";
    // Both reports arrive during the suspension, so neither can be shown before the other has come
    // in.
    app.suspend();
    for (const std::string file : {ZQCredits::kFileName, ZQSettingsFile::kFileName})
        app.engine().bus.dispatch(SaveDamaged{.fileName = file, .copy = folder + file + ".damaged"});
    app.resume();

    const auto* alert = app.engine().dialogs.alert();
    ASSERT_NE(alert, nullptr);
    const auto texts = app.all<engine::Text>();
    // Looks for the text object that holds the whole message, because the way it was broken into
    // lines is known to that object and not to the alert.
    const auto message = std::ranges::find(texts, alert->message, &engine::Text::text);
    ASSERT_NE(message, texts.end());
    // The path breaks after a slash, although its folder names contain spaces where a line could
    // also have broken. The empty line separates the two copies.
    EXPECT_EQ((*message)->lines(), (std::vector<std::string>{
                                       "Some of your save could not be used and",
                                       "was reset; the rest is kept.",
                                       "The save as it was is kept at:",
                                       "/home/player/Saved Games of Kelvane/",
                                       "my kelvane save folder/",
                                       "ZQCreditsFile.json.damaged",
                                       "",
                                       "/home/player/Saved Games of Kelvane/",
                                       "my kelvane save folder/",
                                       "ZQSettingsFile.json.damaged",
                                   }));
}

TEST_F(DamagedSaves, ABalanceThatPlayCouldNeverReachIsDamage)
{
    // The accepted range is whole numbers from 0 to 2147483647, the largest 32-bit signed integer.
    // One more is damage, and so is 2.5, while 7.0 counts as whole. Only the bad balance is reset:
    // -4 coffees become 0 and the coins stay at 1160.
    const struct {
        const char* change;
        bool damaged;
        const char* shownCoins;
        double coffees;
    } cases[]{
        {R"({"kCreditCoins": -500})", true, "0", 1},
        {R"({"kCreditCoffee": -4})", true, "1160", 0},
        {R"({"kCreditCoins": 2.5})", true, "0", 1},
        {R"({"kCreditCoins": 1e300})", true, "0", 1},
        {R"({"kCreditCoins": 2147483648})", true, "0", 1},
        {R"({"kCreditCoins": 2147483647})", false, "2147483647", 1},
        {R"({"kCreditCoins": 7.0, "kCreditCoffee": 0})", false, "7", 0},
    };
    for (const auto& [change, damaged, shownCoins, coffees] : cases) {
        SCOPED_TRACE(change);
        auto credits = json::parse(sound[ZQCredits::kFileName]);
        credits.update(json::parse(change));
        auto documents = sound;
        documents[ZQCredits::kFileName] = credits.dump();
        setDocuments(documents);

        launch();
        EXPECT_EQ(answerAlerts().size(), damaged ? 1 : 0);
        // The copy must equal the document byte for byte when there was damage, and must not when
        // the balance was acceptable.
        EXPECT_EQ(app.files.get(ZQCredits::kFileName + std::string{".damaged"}) ==
                      documents[ZQCredits::kFileName],
                  damaged);
        // The coins are read from the plate in the shop, so this covers what the player sees and
        // not just the stored number.
        app.tap("SHOP");
        app.finishSceneChange();
        const auto* plate = dynamic_cast<ZQHolder*>(app.find("coins"));
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->label().text(), shownCoins);
        EXPECT_EQ(game->zq.credits.getCredits(kCreditCoffee), coffees);
    }
}

// Adds the parameter to a fixture that is already a test. TestWithParam would bring in a second
// testing::Test base.
struct BrokenFiles : DamagedSaves, testing::WithParamInterface<Damage> {};

TEST_P(BrokenFiles, StopNothingAndAreKept)
{
    // Each kind of damage is applied to each file in turn, and the sound set is the starting point
    // again every time.
    for (const auto& [file, content] : sound) {
        SCOPED_TRACE(file);
        const auto damaged = GetParam().apply(content);
        playWith(file, damaged);
        // The log is no save: it drops its older half whenever it is full.
        EXPECT_TRUE(isKept(file, damaged) || file == LocalAnalytics::kFileName);
    }
}

// Makes one test for each row of the table, named after its damage, so a failure says which kind
// it was.
INSTANTIATE_TEST_SUITE_P(DamagedSaves, BrokenFiles, testing::ValuesIn(kDamages),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace kelvane

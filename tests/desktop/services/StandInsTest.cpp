/*
 * Checks the local replacements for the store and the game network, both of which keep their state
 * in files. A purchase opens a question, the player's answer becomes a transaction, and the
 * callback records it. Restarts, a full disk and damaged files show what was really saved. After a
 * restart, the store or network has to be started again before use.
 */
#include "desktop/services/LocalServices.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

using engine::Transaction;
using testing::ElementsAre;

struct TestStoreTest : testing::Test {
    test::Harness app;
    std::vector<Transaction::State> states;
    std::vector<std::optional<std::string>> requests; ///< That the transactions answer.
    // Declared after the vectors that the callback writes to, so it is destroyed before them.
    engine::Subscription connection;

    // Has to be called again after a restart, since it starts the store of the current run.
    TestStore& connect()
    {
        auto& store = app.localServices().store();
        connection = store.start(engine::StoreName::apple, [this](const Transaction& transaction) {
            states.push_back(transaction.state);
            requests.push_back(transaction.request);
        });
        return store;
    }

    void askFor(const std::string& product)
    {
        connect().purchase({product});
        app.advance();
    }
};

// The title comes from the last part of the product identifier: hard_mode is shown as "Hard mode".
TEST_F(TestStoreTest, SaysThatNoMoneyIsChargedAndTheBackKeyCancels)
{
    askFor("com.example.hard_mode");
    EXPECT_TRUE(app.shows("Buy \"Hard mode\"?\nThis is a test store: no money is charged."));
    app.pressBack();
    app.advance();
    EXPECT_THAT(states, ElementsAre(Transaction::State::cancelled));
}

// Both requests name the same product, so only the request names can tell the cancelled one from
// the bought one.
TEST_F(TestStoreTest, AnswersEachRequestByNameAlsoWhenItDeliversASaleAgain)
{
    auto& store = connect();
    const auto cancelled = store.purchase({"pack"});
    const auto bought = store.purchase({"pack"});
    app.advance();
    app.answerAlert("Cancel");
    app.advance();
    app.answerAlert("Buy");
    app.advance();
    ASSERT_TRUE(cancelled && bought);
    EXPECT_NE(cancelled, bought);
    EXPECT_THAT(states, ElementsAre(Transaction::State::cancelled, Transaction::State::purchased));
    EXPECT_THAT(requests, ElementsAre(cancelled, bought));

    // Not finished, the sale comes again at the next start. An older ledger names no requests.
    const std::pair<std::string, std::optional<std::string>> ledgers[]{
        {app.files.get(TestStore::kLedgerFile), bought},
        {R"({"owned": [], "unfinished": [{"product": "pack", "identifier": "a-1"}], "account": "a",
             "lastIdentifier": 1})",
         std::nullopt},
    };
    // Both ledger texts are held before the loop begins, because each round overwrites the file.
    // The second has no request field, so its sale arrives without a name.
    for (const auto& [ledger, request] : ledgers) {
        app.files.put(TestStore::kLedgerFile, ledger);
        app.restart();
        requests.clear();
        connect();
        app.advance();
        EXPECT_THAT(requests, ElementsAre(request));
    }
}

// The second request leaves no sale behind. A name counted on from the last saved sale would
// therefore come out the same before and after the restart.
TEST_F(TestStoreTest, NamesNoRequestAfterACrashAsItNamedOneBefore)
{
    askFor("pack");
    app.answerAlert("Buy");
    app.advance();
    ASSERT_THAT(states, ElementsAre(Transaction::State::purchased));

    // Asked for, and cut off by a crash before the player has answered.
    const auto before = connect().purchase({"pack"});
    app.restart();
    const auto after = connect().purchase({"pack"});
    ASSERT_TRUE(before && after);
    EXPECT_NE(before, after);
}

TEST_F(TestStoreTest, SellsNothingThatItCannotRecord)
{
    askFor("pack");
    // The disk fills up after the question is shown, so it is the recording of the sale that
    // fails. Nothing may stay unfinished, or it would be delivered at a later start.
    app.files.diskIsFull = true;
    app.answerAlert("Buy");
    app.advance();
    EXPECT_THAT(states, ElementsAre(Transaction::State::failed));
    EXPECT_EQ(app.localServices().store().unfinishedCount(), 0);
}

// The ledger is valid JSON, but 4 is no sale. The old text is kept under another name, and the
// store starts afresh.
TEST_F(TestStoreTest, KeepsADamagedLedgerAndGoesOn)
{
    const auto content = R"({"owned": ["door"], "unfinished": [4]})";
    app.files.put(TestStore::kLedgerFile, content);
    app.restart();
    askFor("pack");
    app.answerAlert("Buy");
    app.advance();
    EXPECT_THAT(states, ElementsAre(Transaction::State::purchased));
    EXPECT_EQ(app.files.get("TestStoreLedger.json.damaged"), content);
}

struct LocalGameNetworkTest : testing::Test {
    test::Harness app;

    engine::GameNetwork& network() { return *app.services().gameNetwork; }

    void relaunch()
    {
        app.restart();
        network().start({});
    }

    // The message is copied before the answer closes the dialog.
    std::string readDialog()
    {
        auto message = app.engine().dialogs.alert() ? app.engine().dialogs.alert()->message : "";
        app.answerAlert("OK");
        return message;
    }
};

// The 9999 is sent before start() and counts nowhere, so 900 stays the best ever. A week later the
// weekly view is empty until 100 arrives, while the view of all time still says 900. A score's own
// text, such as "70 pts", is shown in place of the number.
TEST_F(LocalGameNetworkTest, KeepsTheBestScoreEverAndOfTheWeek)
{
    const engine::GameNetwork::LeaderboardView weekly{"x.easy", engine::GameNetwork::TimeScope::week};
    network().submitScore({"x.easy", 9999});
    relaunch();
    for (const int value : {300, 900, 500})
        network().submitScore({"x.easy", value});
    network().submitScore({"x.hard", 70, "70 pts"});

    app.system.date += std::chrono::weeks{1};
    network().showLeaderboards(weekly);
    EXPECT_EQ(readDialog(), "No scores yet.");
    network().submitScore({"x.easy", 100});

    relaunch();
    network().showLeaderboards(weekly);
    EXPECT_EQ(readDialog(), "Easy: 100");
    network().showLeaderboards({});
    EXPECT_EQ(readDialog(), "Easy: 900\nHard: 70 pts");
}

// The first unlock meets a full disk and is denied. The second must not take it as already done,
// and the relaunch proves that it was saved.
TEST_F(LocalGameNetworkTest, ConfirmsAnUnlockOnlyOnceItIsSaved)
{
    relaunch();
    std::vector<bool> answers;
    for (const bool full : {true, false}) {
        app.files.diskIsFull = full;
        network().unlockAchievement({"x.first_win"}, [&](bool confirmed) { answers.push_back(confirmed); });
    }
    app.advance();
    EXPECT_THAT(answers, ElementsAre(false, true));

    relaunch();
    network().showAchievements();
    EXPECT_EQ(readDialog(), "First win: 100%");
}

} // namespace
} // namespace desktop

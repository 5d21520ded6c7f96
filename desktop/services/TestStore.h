#pragma once

#include "desktop/services/ServiceFile.h"
#include "engine/core/Lifetime.h"
#include "engine/services/Store.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Dialogs;
class Engine;
class Timers;
} // namespace engine

namespace desktop {

/// A store that sells whatever it is asked for and charges nothing. The player confirms each
/// purchase in a dialog. A ledger in the documents folder holds what the player owns, and the
/// purchases that the program has not finished yet, with the requests that they answer.
///
/// No two transactions, and no two requests, have the same identifier. A ledger is an account of its own,
/// whose identifiers begin with a name drawn when it is first made, so a lost ledger leaves none to be given
/// again. A request is on record from the moment it is made. When the ledger cannot be written then, its
/// name may be given again at a later launch, but no transaction on record bears it.
///
/// A product's title is the last word of its identifier: "com.example.hard_mode" is "Hard mode".
class TestStore : public engine::Store {
public:
    static constexpr auto kLedgerFile = "TestStoreLedger.json";

    /// The ways in which a real store lets a player down.
    enum class Behaviour {
        normal,
        failing,  ///< Every purchase fails.
        refusing, ///< Purchases cannot be made.
        silent,   ///< Answers are held back until the behaviour changes.
    };

    explicit TestStore(engine::Engine& engine);

    void setBehaviour(Behaviour behaviour);
    /// Leaves a product out of the lists that are loaded from now on.
    void withdraw(const std::string& productIdentifier) { withdrawn_.insert(productIdentifier); }
    [[nodiscard]] std::size_t unfinishedCount() const { return ledger_.unfinished.size(); }

    engine::Subscription start(engine::StoreName name, TransactionListener listener) override;
    [[nodiscard]] bool canMakePurchases() const override;
    engine::Subscription loadProducts(std::vector<std::string> productIdentifiers,
                                      ProductsListener listener) override;
    std::optional<std::string> purchase(const std::vector<std::string>& productIdentifiers) override;
    void restore() override;
    void finishTransaction(const engine::Transaction& transaction, Goods goods) override;

private:
    struct Ledger {
        std::set<std::string> owned;
        std::vector<engine::Transaction> unfinished;
        std::string account = newAccount();
        std::size_t lastIdentifier = 0;
    };

    [[nodiscard]] std::vector<engine::Transaction>::iterator
    findUnfinished(const engine::Transaction& transaction);
    void loadLedger();
    bool saveLedger();

    void askToConfirm(const std::string& productIdentifier, const std::string& request);
    void sell(const std::string& productIdentifier, const std::string& request);
    [[nodiscard]] static std::string newAccount();
    [[nodiscard]] static std::string newIdentifier(Ledger& ledger);
    void deliver(engine::Transaction transaction);
    void answer(std::function<void()> call);

    engine::Timers& timers_;
    engine::Dialogs& dialogs_;
    ServiceFile file_;
    Ledger ledger_;
    Behaviour behaviour_ = Behaviour::normal;
    std::set<std::string> withdrawn_;
    std::vector<std::function<void()>> heldAnswers_;
    std::weak_ptr<TransactionListener> listener_;
    engine::Lifetime lifetime_;
};

} // namespace desktop

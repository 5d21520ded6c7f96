/*
 * Simulates a store with a ledger file, a dialog and timers. `purchase` records a request,
 * `askToConfirm` shows the dialog, and `sell` puts the sale in the ledger before `deliver` hands
 * it to the listener. The sale stays unfinished, and is sent again at each `start`, until
 * `finishTransaction` removes it. Answers pass through `answer`, which posts them to the timers,
 * or holds them while the store is silent.
 */
#include "desktop/services/TestStore.h"

#include "desktop/services/Titles.h"
#include "engine/Engine.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

namespace desktop {

using engine::Transaction;
using State = Transaction::State;

namespace {

// Buttons are numbered from 1 in the order given to the alert, Cancel and then Buy. Any other
// answer counts as a cancellation.
constexpr int kBuyButton = 2;

engine::StoreProduct describe(const std::string& productIdentifier)
{
    return {.productIdentifier = productIdentifier,
            .title = titleOf(productIdentifier),
            .description = "A product of the test store.",
            .price = 0,
            .localizedPrice = "Free"};
}

Transaction failure(const std::string& productIdentifier, std::string reason,
                    std::optional<std::string> request = std::nullopt)
{
    return {.state = State::failed,
            .productIdentifier = productIdentifier,
            .request = std::move(request),
            .errorString = std::move(reason)};
}

} // namespace

TestStore::TestStore(engine::Engine& engine)
    : timers_{engine.timers}, dialogs_{engine.dialogs}, file_{engine.files, engine.system, kLedgerFile}
{
    loadLedger();
}

void TestStore::setBehaviour(Behaviour behaviour)
{
    // The new behaviour must be in place first, since `answer` consults it. The held calls are
    // moved out before the loop, because a store that remains silent puts them back into
    // `heldAnswers_`, which would otherwise grow while it is being walked.
    behaviour_ = behaviour;
    for (auto& call : std::exchange(heldAnswers_, {}))
        answer(std::move(call));
}

engine::Subscription TestStore::start(engine::StoreName, TransactionListener listener)
{
    // The store keeps only a weak pointer, so dropping the returned subscription frees the
    // listener: later deliveries find none, and `canMakePurchases` turns false.
    auto connection = std::make_shared<TransactionListener>(std::move(listener));
    listener_ = connection;
    for (const auto& transaction : ledger_.unfinished)
        deliver(transaction);
    // The handle is the listener's only owner.
    return engine::Subscription{[connection] {}};
}

bool TestStore::canMakePurchases() const
{
    return !listener_.expired() && behaviour_ != Behaviour::refusing;
}

engine::Subscription TestStore::loadProducts(std::vector<std::string> productIdentifiers,
                                             ProductsListener listener)
{
    std::vector<engine::StoreProduct> products;
    for (const auto& identifier : productIdentifiers)
        if (!withdrawn_.contains(identifier))
            products.push_back(describe(identifier));

    // Ending the subscription ends this request's lifetime, which keeps a posted or held answer
    // from reaching the listener.
    auto request = std::make_shared<engine::Lifetime>();
    answer(request->guard([listener = std::move(listener), products] { listener(products); }));
    return engine::Subscription{[request] { request->end(); }};
}

std::optional<std::string> TestStore::purchase(const std::vector<std::string>& productIdentifiers)
{
    // Drawn like the transactions' identifiers, and on record at once, so that a crash before its sale
    // leaves it for no later request. Should that fail, only a sale that is on record can answer it, and
    // a sale on record has put the name on record with it.
    auto request = newIdentifier(ledger_);
    saveLedger();
    // Each product is asked about and answered separately under the shared request, so a request
    // for two products gets two transactions.
    for (const auto& identifier : productIdentifiers)
        answer([this, identifier, request] { askToConfirm(identifier, request); });
    return request;
}

void TestStore::restore()
{
    std::vector<Transaction> restored;
    for (const auto& product : ledger_.owned)
        restored.push_back(
            {.state = State::restored, .productIdentifier = product, .identifier = newIdentifier(ledger_)});
    // Identifiers that are not on record could be given again at the next launch.
    const bool recorded = saveLedger();
    for (auto& transaction : restored)
        deliver(recorded ? std::move(transaction)
                         : failure(transaction.productIdentifier,
                                   "The restore could not be saved. Is the disk full?"));
}

void TestStore::finishTransaction(const Transaction& transaction, Goods goods)
{
    const auto entry = findUnfinished(transaction);
    // Failed, cancelled and restored transactions never join the list, and a purchase finished
    // earlier has left it, so finishing them changes nothing.
    if (entry == ledger_.unfinished.end())
        return;
    // Only owned goods can be restored later. The product is read through `entry`, so this must
    // come before the erase.
    if (goods == Goods::owned)
        ledger_.owned.insert(entry->productIdentifier);
    ledger_.unfinished.erase(entry);
    saveLedger();
}

std::vector<Transaction>::iterator TestStore::findUnfinished(const Transaction& transaction)
{
    return std::ranges::find(ledger_.unfinished, transaction.identifier, &Transaction::identifier);
}

void TestStore::loadLedger()
{
    file_.load([this](const nlohmann::json& content) {
        // Filled aside and moved into place at the end, so that a JSON exception halfway leaves
        // `ledger_` as it was. When the file names no account, the one drawn for this new object
        // stays.
        Ledger ledger{.owned = content.at("owned").get<std::set<std::string>>()};
        if (content.contains("account")) {
            ledger.account = content.at("account").get<std::string>();
            ledger.lastIdentifier = content.at("lastIdentifier").get<std::size_t>();
        }
        for (const auto& entry : content.at("unfinished").get<std::vector<nlohmann::json>>()) {
            // An older ledger names only the product. Numbered by their place, its purchases keep their
            // identifiers from launch to launch, and no account has such a number. Nor does it name
            // the requests that they answer.
            const bool older = entry.is_string();
            ledger.unfinished.push_back(
                {.state = State::purchased,
                 .productIdentifier = (older ? entry : entry.at("product")).get<std::string>(),
                 .identifier = older ? std::to_string(ledger.unfinished.size() + 1)
                                     : entry.at("identifier").get<std::string>(),
                 .request = !older && entry.contains("request")
                                ? std::optional{entry.at("request").get<std::string>()}
                                : std::nullopt});
        }
        ledger_ = std::move(ledger);
    });
}

bool TestStore::saveLedger()
{
    // The state is left out, because only purchases enter this list and `loadLedger` gives them
    // that state again.
    auto unfinished = nlohmann::json::array();
    for (const auto& transaction : ledger_.unfinished) {
        nlohmann::json entry{{"product", transaction.productIdentifier},
                             {"identifier", transaction.identifier}};
        if (transaction.request)
            entry["request"] = *transaction.request;
        unfinished.push_back(std::move(entry));
    }
    return file_.save({{"owned", ledger_.owned},
                       {"unfinished", unfinished},
                       {"account", ledger_.account},
                       {"lastIdentifier", ledger_.lastIdentifier}});
}

void TestStore::askToConfirm(const std::string& productIdentifier, const std::string& request)
{
    if (behaviour_ == Behaviour::failing)
        return deliver(
            failure(productIdentifier, "The test store could not complete the purchase.", request));

    // The dialog may still be open when the store is gone. The guard then keeps its answer from
    // touching the store.
    dialogs_.showAlert({
        .title = "Test store",
        .message = fmt::format("Buy \"{}\"?\nThis is a test store: no money is charged.",
                               titleOf(productIdentifier)),
        .buttons = {"Cancel", "Buy"},
        .onAnswer = lifetime_.guard([this, productIdentifier, request](int button) {
            if (button == kBuyButton)
                sell(productIdentifier, request);
            else
                deliver(
                    {.state = State::cancelled, .productIdentifier = productIdentifier, .request = request});
        }),
    });
}

void TestStore::sell(const std::string& productIdentifier, const std::string& request)
{
    ledger_.unfinished.push_back({.state = State::purchased,
                                  .productIdentifier = productIdentifier,
                                  .identifier = newIdentifier(ledger_),
                                  .request = request});
    // Saved before it is delivered, so that after a crash in between the next `start` sends it
    // again.
    if (saveLedger())
        return deliver(ledger_.unfinished.back());

    // A sale that is not on record could be neither restored nor delivered again.
    ledger_.unfinished.pop_back();
    deliver(failure(productIdentifier, "The purchase could not be saved. Is the disk full?", request));
}

std::string TestStore::newAccount()
{
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

std::string TestStore::newIdentifier(Ledger& ledger)
{
    // Requests and transactions share this counter. In a new ledger, buying one product gives the
    // request number 1 and the sale number 2, each after the account and a hyphen. The plain
    // numbers given to older purchases have no hyphen, so the two kinds cannot collide.
    return fmt::format("{}-{}", ledger.account, ++ledger.lastIdentifier);
}

void TestStore::deliver(Transaction transaction)
{
    answer([this, transaction = std::move(transaction)] {
        // A restart while a purchase is on its way sends it a second time.
        const bool finished =
            transaction.state == State::purchased && findUnfinished(transaction) == ledger_.unfinished.end();
        // Checked when the call runs, since the purchase may have been finished after it was
        // queued. The locked pointer keeps the listener alive even if it drops its own
        // subscription during the call.
        if (const auto listener = listener_.lock(); listener && !finished)
            (*listener)(transaction);
    });
}

void TestStore::answer(std::function<void()> call)
{
    // Held calls are members and vanish with the store, while a posted one needs the guard to stop
    // it.
    if (behaviour_ == Behaviour::silent)
        heldAnswers_.push_back(std::move(call));
    else
        timers_.post(lifetime_.guard(std::move(call)));
}

} // namespace desktop

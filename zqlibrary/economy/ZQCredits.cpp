/*
 * Keeps named credit balances and the transactions already granted, and writes them to one file
 * after each change. Changes other than `setCredits` go through `exchanged`, which works on a copy
 * of the holdings and throws if a credit has no balance, so an exchange takes effect as a whole or
 * not at all. `exchange` adopts the copy and then saves; `exchangeIfSaved` writes first and adopts
 * it only on success. With counts configured, `stored` holds balances to whole numbers from 0 to
 * the maximum. Callbacks given to `whenSaved` wait until the store reports the file as saved.
 */
#include "zqlibrary/economy/ZQCredits.h"

#include "engine/core/Error.h"
#include "zqlibrary/economy/Numbers.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"
#include "zqlibrary/foundation/ZQTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace zq {

using nlohmann::json;

namespace {

// Without a configuration this is an empty object, so there are no default balances.
json defaultsOf(const std::optional<ZQCreditsConfig>& config)
{
    auto defaults = json::object();
    for (const auto& [name, balance] : config.value_or(ZQCreditsConfig{}))
        defaults[name] = savedNumber(balance);
    return defaults;
}

ZQTableToFile::NumberCheck countCheck(const std::optional<ZQCreditsCounts>& counts)
{
    if (!counts)
        return {};
    // With a maximum of 99, a balance of 5 passes, while -1, 2.5 and 100 do not. These are the
    // same limits that `stored` applies to new balances.
    return [most = counts->most](double balance) {
        return balance >= 0 && balance <= most && balance == std::floor(balance);
    };
}

} // namespace

// Balances and transactions sit together so that an exchange replaces both in one assignment.
struct ZQCredits::Holdings {
    json balances;
    /// Absent while the file has never listed any.
    std::optional<std::vector<std::string>> granted;
};

ZQCredits::ZQCredits(ZQTableToFile& store, engine::EventBus& bus, engine::System& system,
                     const std::optional<ZQCreditsConfig>& config,
                     const std::optional<ZQCreditsCounts>& counts)
    : store_{store},
      counts_{counts},
      holdings_{std::make_unique<Holdings>(
          Holdings{.balances = store.load(kFileName, defaultsOf(config), countCheck(counts))})},
      autosave_{onSuspendOrExit(bus, [this] { save(); })}
{
    // The transactions are no balance: they are split off here, and joined again at every write.
    auto& balances = holdings_->balances;
    if (const auto listed = balances.find(kGrantedTransactions); listed != balances.end()) {
        // A null stands for none, as anywhere else in a save.
        bool damaged = !listed->is_array() && !listed->is_null();
        // For a null, `granted` stays absent, and the key is left out of the next write. An array,
        // even an empty one, makes it present from here on.
        if (listed->is_array()) {
            auto& granted = holdings_->granted.emplace();
            for (const auto& transaction : *listed)
                if (transaction.is_string())
                    granted.push_back(transaction.get<std::string>());
                else
                    damaged = true;
        }
        // Transactions that are strings have been kept all the same. This comes before the `save`
        // below, which writes to the same file name.
        if (damaged)
            store.keepDamaged(kFileName);
        // Comes last, because `listed` is not valid after it.
        balances.erase(listed);
    }
    if (config)
        save();
    else
        system.print("WARNING : ZQCredits : init - configZQCredits not found!");
}

ZQCredits::~ZQCredits() = default;

std::optional<double> ZQCredits::getCredits(std::string_view name) const
{
    return table::valueAt<double>(holdings_->balances, name);
}

void ZQCredits::setCredits(std::string_view name, double balance)
{
    // Creates the balance if there is none, unlike an exchange, which throws.
    holdings_->balances[std::string{name}] = stored(balance);
    save();
}

double ZQCredits::addCredits(std::string_view name, double amount)
{
    // An exchange with nothing charged. It throws for a credit without a balance, so the value
    // read below is there. With counts, the result may be less than the sum because it is held at
    // the maximum.
    exchange({}, std::array{ZQCreditAmount{std::string{name}, amount}});
    return getCredits(name).value();
}

double ZQCredits::removeCredits(std::string_view name, double amount)
{
    exchange(std::array{ZQCreditAmount{std::string{name}, amount}}, {});
    return getCredits(name).value();
}

// `exchanged` throws before anything is assigned, so a failed exchange leaves the balances and the
// file as they were.
void ZQCredits::exchange(std::span<const ZQCreditAmount> charge, std::span<const ZQCreditAmount> grant,
                         std::string_view transaction)
{
    *holdings_ = exchanged(charge, grant, transaction);
    save();
}

bool ZQCredits::canHold(std::span<const ZQCreditAmount> charge, std::span<const ZQCreditAmount> grant) const
{
    if (!counts_)
        return true;
    // The same credit may be charged and granted, or listed twice, so the quantities are added up
    // over both lists. With a maximum of 50 and a balance of 45, a grant of 10 fits only if at
    // least 5 are charged as well.
    const auto fits = [&](const ZQCreditAmount& granted) {
        // A credit without a balance is the exchange's to refuse.
        const auto balance = getCredits(granted.name);
        if (!balance)
            return true;
        double after = *balance;
        for (const auto& [name, quantity] : charge)
            if (name == granted.name)
                after -= quantity;
        for (const auto& [name, quantity] : grant)
            if (name == granted.name)
                after += quantity;
        return after <= counts_->most;
    };
    return std::ranges::all_of(grant, fits);
}

bool ZQCredits::hasGranted(std::string_view transaction) const
{
    const auto& granted = holdings_->granted;
    // An empty transaction never counts as granted, just as `exchanged` does not list one.
    return !transaction.empty() && granted && std::ranges::find(*granted, transaction) != granted->end();
}

bool ZQCredits::exchangeIfSaved(std::span<const ZQCreditAmount> charge, std::span<const ZQCreditAmount> grant)
{
    // The result stays apart until it is written: on failure the balances in memory are unchanged
    // and the caller gets false.
    auto after = exchanged(charge, grant, {});
    if (!store_.writeOrLeave(fileContent(after), kFileName))
        return false;
    *holdings_ = std::move(after);
    callBackIfSaved();
    return true;
}

void ZQCredits::whenSaved(std::function<void()> callback)
{
    // The callback runs before this returns if the file is already saved, and otherwise after a
    // later successful write.
    if (store_.isSaved(kFileName))
        callback();
    else
        waitingForSave_.push_back(std::move(callback));
}

ZQCredits::Holdings ZQCredits::exchanged(std::span<const ZQCreditAmount> charge,
                                         std::span<const ZQCreditAmount> grant,
                                         std::string_view transaction) const
{
    // On a copy, so that the save after an error does not find half of the exchange.
    auto holdings = *holdings_;
    // Charges come first because each step is held within the limits. With a maximum of 100 and a
    // balance of 95, charging 10 and granting 12 gives 85 and then 97; the other way round it
    // would be 100 and then 90.
    for (const auto& [name, quantity] : charge)
        shift(holdings.balances, name, -quantity, "removeCredits");
    for (const auto& [name, quantity] : grant)
        shift(holdings.balances, name, quantity, "addCredits");
    // The transaction is listed in the same copy as the balances, so a grant and its mark reach
    // the file together.
    if (!transaction.empty()) {
        if (!holdings.granted)
            holdings.granted.emplace();
        holdings.granted->emplace_back(transaction);
    }
    return holdings;
}

json ZQCredits::stored(double balance) const
{
    // With a maximum of 99, 2.7 becomes 2, -3 becomes 0 and 120 becomes 99. `keptFinite` comes
    // first because the clamp would let NaN through. Without counts, fractions and negative
    // balances are kept.
    if (counts_)
        balance = std::clamp(std::trunc(keptFinite(balance)), 0.0, counts_->most);
    return savedNumber(balance);
}

void ZQCredits::shift(json& balances, const std::string& name, double amount,
                      std::string_view operation) const
{
    const auto balance = table::valueAt<double>(balances, name);
    // Nothing is created here: a misspelt name ends in an error and not in a new balance.
    if (!balance)
        throw engine::Error{
            fmt::format("ERROR : ZQCredits : {} - credits currentValue not found", operation)};
    balances[name] = stored(*balance + amount);
}

json ZQCredits::fileContent(const Holdings& holdings)
{
    // Joined on a copy, so that the list of transactions does not become an entry among the
    // balances.
    auto content = holdings.balances;
    if (holdings.granted)
        content[kGrantedTransactions] = *holdings.granted;
    return content;
}

void ZQCredits::save()
{
    store_.write(fileContent(*holdings_), kFileName);
    // If the write did not succeed, the callbacks stay in the list for the next one.
    callBackIfSaved();
}

void ZQCredits::callBackIfSaved()
{
    if (store_.isSaved(kFileName))
        for (const auto& callback : std::exchange(waitingForSave_, {}))
            callback();
}

} // namespace zq

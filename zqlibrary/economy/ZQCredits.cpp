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
    return [most = counts->most](double balance) {
        return balance >= 0 && balance <= most && balance == std::floor(balance);
    };
}

} // namespace

ZQCredits::ZQCredits(ZQTableToFile& store, engine::EventBus& bus, engine::System& system,
                     const std::optional<ZQCreditsConfig>& config,
                     const std::optional<ZQCreditsCounts>& counts)
    : store_{store},
      counts_{counts},
      balances_{std::make_unique<json>(store.load(kFileName, defaultsOf(config), countCheck(counts)))},
      autosave_{onSuspendOrExit(bus, [this] { save(); })}
{
    if (const auto& granted = table::at(*balances_, kGrantedTransactions);
        !granted.is_null() && !granted.is_array()) {
        store.keepDamaged(kFileName);
        balances_->erase(kGrantedTransactions);
    }
    if (config)
        save();
    else
        system.print("WARNING : ZQCredits : init - configZQCredits not found!");
}

ZQCredits::~ZQCredits() = default;

std::optional<double> ZQCredits::getCredits(std::string_view name) const
{
    return table::valueAt<double>(*balances_, name);
}

void ZQCredits::setCredits(std::string_view name, double balance)
{
    (*balances_)[std::string{name}] = stored(balance);
    save();
}

double ZQCredits::addCredits(std::string_view name, double amount)
{
    exchange({}, std::array{ZQCreditAmount{std::string{name}, amount}});
    return getCredits(name).value();
}

double ZQCredits::removeCredits(std::string_view name, double amount)
{
    exchange(std::array{ZQCreditAmount{std::string{name}, amount}}, {});
    return getCredits(name).value();
}

void ZQCredits::exchange(std::span<const ZQCreditAmount> charge, std::span<const ZQCreditAmount> grant,
                         std::string_view transaction)
{
    // On a copy, so that the save after an error does not find half of the exchange.
    json balances = *balances_;
    for (const auto& [name, quantity] : charge)
        shift(balances, name, -quantity, "removeCredits");
    for (const auto& [name, quantity] : grant)
        shift(balances, name, quantity, "addCredits");
    if (!transaction.empty()) {
        auto& granted = balances[kGrantedTransactions];
        if (!granted.is_array())
            granted = json::array();
        granted.push_back(transaction);
    }
    *balances_ = std::move(balances);
    save();
}

bool ZQCredits::hasGranted(std::string_view transaction) const
{
    const auto& granted = table::at(*balances_, kGrantedTransactions);
    return !transaction.empty() && granted.is_array() &&
           std::ranges::find(granted, json(transaction)) != granted.end();
}

bool ZQCredits::exchangeIfSaved(std::span<const ZQCreditAmount> charge, std::span<const ZQCreditAmount> grant)
{
    auto before = *balances_;
    const bool wasSaved = saved_;
    exchange(charge, grant);
    if (saved_)
        return true;
    // What was not saved before stays for the next write.
    *balances_ = std::move(before);
    saved_ = wasSaved;
    return false;
}

void ZQCredits::whenSaved(std::function<void()> callback)
{
    if (saved_)
        callback();
    else
        waitingForSave_.push_back(std::move(callback));
}

json ZQCredits::stored(double balance) const
{
    if (counts_)
        balance = std::clamp(std::trunc(keptFinite(balance)), 0.0, counts_->most);
    return savedNumber(balance);
}

void ZQCredits::shift(json& balances, const std::string& name, double amount,
                      std::string_view operation) const
{
    const auto balance = table::valueAt<double>(balances, name);
    if (!balance)
        throw engine::Error{
            fmt::format("ERROR : ZQCredits : {} - credits currentValue not found", operation)};
    balances[name] = stored(*balance + amount);
}

void ZQCredits::save()
{
    saved_ = store_.write(*balances_, kFileName);
    if (saved_)
        for (const auto& callback : std::exchange(waitingForSave_, {}))
            callback();
}

} // namespace zq

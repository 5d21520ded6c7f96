#pragma once

#include "engine/core/EventBus.h"
#include "engine/host/System.h"
#include "zqlibrary/economy/Numbers.h"
#include "zqlibrary/foundation/ZQTableToFile.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// The default balance of each credit.
using ZQCreditsConfig = std::map<std::string, double>;

/// For a game whose balances count things: each is a whole number from 0 to `most`. A saved balance
/// outside that counts as damage. A change stops at either end, and a part of one thing is no thing.
struct ZQCreditsCounts {
    double most = kLargestCount;
};

struct ZQCreditAmount {
    std::string name;
    double quantity = 0;
};

/// All that the player owns, as named balances: coins, stocks of items and marks that unlock things.
/// Every change writes the file. When that fails the balances stay in memory for the next write.
///
/// A balance is always finite, but unless it counts things it may be huge, negative or fractional.
/// Adding to or removing from a credit that has none stops the program. Beside the balances, the
/// file lists the store transactions that have been granted; they are no credit.
class ZQCredits {
public:
    static constexpr char kFileName[] = "ZQCreditsFile.json";
    /// The key of the file under which the store transactions granted are listed, oldest first.
    static constexpr char kGrantedTransactions[] = "ZQCreditsStoreTransactions";

    /// Reads the file, completes it from the defaults and writes it back.
    ZQCredits(ZQTableToFile& store, engine::EventBus& bus, engine::System& system,
              const std::optional<ZQCreditsConfig>& config,
              const std::optional<ZQCreditsCounts>& counts = std::nullopt);
    ZQCredits(const ZQCredits&) = delete;
    ZQCredits& operator=(const ZQCredits&) = delete;
    ~ZQCredits();

    [[nodiscard]] std::optional<double> getCredits(std::string_view name) const;
    void setCredits(std::string_view name, double balance);
    /// Both return the new balance.
    double addCredits(std::string_view name, double amount = 1);
    double removeCredits(std::string_view name, double amount = 1);
    /// Removes one list and adds the other in a single write, so that no crash can part them. The
    /// identifier of a store transaction that pays for them goes into the same write.
    void exchange(std::span<const ZQCreditAmount> charge, std::span<const ZQCreditAmount> grant,
                  std::string_view transaction = {});
    /// The same, only if it reaches the disk at once: otherwise nothing changes, in memory or on the
    /// disk, and the file is as saved, or as behind, as it was. Returns whether it did.
    [[nodiscard]] bool exchangeIfSaved(std::span<const ZQCreditAmount> charge,
                                       std::span<const ZQCreditAmount> grant);
    /// Whether the exchange would give all that it grants: no count that it adds to would pass its most.
    /// A purchase asks this before it charges, since the exchange itself stops at the most.
    [[nodiscard]] bool canHold(std::span<const ZQCreditAmount> charge,
                               std::span<const ZQCreditAmount> grant) const;
    /// Whether a store transaction has paid for credits, at this launch or an earlier one.
    [[nodiscard]] bool hasGranted(std::string_view transaction) const;

    /// Calls back once every change made so far is on the disk: at once, unless a write has failed.
    void whenSaved(std::function<void()> callback);

private:
    /// The balances, and the store transactions granted.
    struct Holdings;

    [[nodiscard]] Holdings exchanged(std::span<const ZQCreditAmount> charge,
                                     std::span<const ZQCreditAmount> grant,
                                     std::string_view transaction) const;
    [[nodiscard]] static nlohmann::json fileContent(const Holdings& holdings);
    void save();
    void callBackIfSaved();
    [[nodiscard]] nlohmann::json stored(double balance) const;
    void shift(nlohmann::json& balances, const std::string& name, double amount,
               std::string_view operation) const;

    ZQTableToFile& store_;
    std::optional<ZQCreditsCounts> counts_;
    std::unique_ptr<Holdings> holdings_;
    std::vector<std::function<void()>> waitingForSave_;
    engine::Subscription autosave_;
};

} // namespace zq

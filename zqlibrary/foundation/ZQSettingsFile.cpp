/*
 * Keeps the settings as one JSON record in memory and passes it to the store for loading and
 * writing. Construction loads the record, remembers it as loaded, subscribes the autosave and then
 * fills in missing defaults. Writes change only memory unless they ask for a save. Each save first
 * compares the record with the remembered one, to decide whether the old file must be set aside.
 */
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include "engine/core/Events.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace zq {

using nlohmann::json;

namespace {

json toJson(const ZQSettingValue& value)
{
    return std::visit([](const auto& held) { return json(held); }, value);
}

json defaultsOf(const std::optional<ZQSettingsFileConfig>& config)
{
    auto defaults = json::object();
    if (config)
        for (const auto& [key, value] : *config)
            defaults[key] = toJson(value);
    return defaults;
}

/// Whether something in `before`, at any depth, has given way to a value of another kind.
bool hasChangedKind(const json& before, const json& after)
{
    // A key that was added or removed is no change of kind, and neither is a whole number that
    // became a fraction, such as 1 to 1.5.
    if (before.is_null() || after.is_null() || (before.is_number() && after.is_number()))
        return false;
    if (before.type() != after.type())
        return true;

    if (before.is_object())
        for (const auto& [key, inner] : before.items())
            if (hasChangedKind(inner, table::at(after, key)))
                return true;
    // Only positions that both lists have are compared, so growing or shrinking a list does not
    // count.
    if (before.is_array())
        for (std::size_t position = 0; position < std::min(before.size(), after.size()); ++position)
            if (hasChangedKind(before[position], after[position]))
                return true;
    return false;
}

} // namespace

engine::Subscription onSuspendOrExit(engine::EventBus& bus, std::function<void()> save)
{
    return bus.subscribe<engine::ApplicationEvent>([save = std::move(save)](const auto& event) {
        using Type = engine::ApplicationEvent::Type;
        if (event.type == Type::suspend || event.type == Type::exit)
            save();
    });
}

// The autosave comes last because its callback uses both records. As the last member it is also
// destroyed first, so it cannot fire on records that are gone.
ZQSettingsFile::ZQSettingsFile(ZQTableToFile& store, engine::EventBus& bus, engine::System& system,
                               const std::optional<ZQSettingsFileConfig>& config)
    : store_{store},
      system_{system},
      config_{config},
      record_{std::make_unique<json>(store.load(kFileName, defaultsOf(config)))},
      asLoaded_{std::make_unique<json>(*record_)},
      autosave_{onSuspendOrExit(bus, [this] { save(); })}
{
    init();
}

ZQSettingsFile::~ZQSettingsFile() = default;

bool ZQSettingsFile::save()
{
    // Damage to a key without a default shows only when its owner has put the right kind in its place.
    if (hasChangedKind(*asLoaded_, *record_)) {
        // The copy must be made before the write below replaces the file. Updating `asLoaded_`
        // afterwards keeps the next save from taking the same change for new damage.
        store_.keepDamaged(kFileName);
        *asLoaded_ = *record_;
    }
    return store_.write(*record_, kFileName);
}

void ZQSettingsFile::init()
{
    if (!config_) {
        system_.print("WARNING : ZQSettingsFile : init - configZQSettingsFile not found!");
        return;
    }
    // Existing values win over the defaults, even those of another kind.
    table::insertDefaultKeys(*record_, defaultsOf(config_));
    save();
}

void ZQSettingsFile::write(std::string_view key, const ZQSettingValue& value, bool saveNow)
{
    writeJson(key, toJson(value), saveNow);
}

int ZQSettingsFile::increment(std::string_view key)
{
    // Capping at one below the maximum before adding 1 makes a full counter stay at the maximum. A
    // missing or non-integer value counts as 0, so the result is 1.
    const int count = std::min(read<int>(key).value_or(0), std::numeric_limits<int>::max() - 1) + 1;
    write(key, count);
    return count;
}

void ZQSettingsFile::writeJson(std::string_view key, const json& value, bool saveNow)
{
    if (value.is_null())
        record_->erase(key);
    else
        (*record_)[key] = value;
    if (saveNow)
        save();
}

} // namespace zq

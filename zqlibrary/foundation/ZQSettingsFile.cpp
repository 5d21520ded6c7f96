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

} // namespace

engine::Subscription onSuspendOrExit(engine::EventBus& bus, std::function<void()> save)
{
    return bus.subscribe<engine::ApplicationEvent>([save = std::move(save)](const auto& event) {
        using Type = engine::ApplicationEvent::Type;
        if (event.type == Type::suspend || event.type == Type::exit)
            save();
    });
}

ZQSettingsFile::ZQSettingsFile(ZQTableToFile& store, engine::EventBus& bus, engine::System& system,
                               const std::optional<ZQSettingsFileConfig>& config)
    : store_{store},
      system_{system},
      config_{config},
      record_{std::make_unique<json>(store.load(kFileName, defaultsOf(config)))},
      autosave_{onSuspendOrExit(bus, [this] { save(); })}
{
    init();
}

ZQSettingsFile::~ZQSettingsFile() = default;

bool ZQSettingsFile::save()
{
    return store_.write(*record_, kFileName);
}

void ZQSettingsFile::init()
{
    if (!config_) {
        system_.print("WARNING : ZQSettingsFile : init - configZQSettingsFile not found!");
        return;
    }
    table::insertDefaultKeys(*record_, defaultsOf(config_));
    save();
}

void ZQSettingsFile::write(std::string_view key, const ZQSettingValue& value, bool saveNow)
{
    writeJson(key, toJson(value), saveNow);
}

int ZQSettingsFile::increment(std::string_view key)
{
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

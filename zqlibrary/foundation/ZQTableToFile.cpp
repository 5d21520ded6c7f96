#include "zqlibrary/foundation/ZQTableToFile.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/DamagedFile.h"
#include "engine/runtime/Timers.h"
#include "zqlibrary/foundation/ZQTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zq {

using nlohmann::json;

namespace {

/// Replaces what is of another kind than its default, or impossible. Returns whether there was any.
bool replaceDamage(json& value, const json& fallback, const ZQTableToFile::NumberCheck& isPossible)
{
    const bool bothNumbers = value.is_number() && fallback.is_number();
    if ((value.type() != fallback.type() && !bothNumbers) ||
        (bothNumbers && isPossible && !isPossible(value.get<double>()))) {
        value = fallback;
        return true;
    }
    bool replaced = false;
    if (value.is_object())
        for (const auto& [key, inner] : fallback.items())
            if (!table::at(value, key).is_null())
                replaced |= replaceDamage(value[key], inner, isPossible);
    return replaced;
}

engine::Alert filledIn(engine::Alert alert, std::string_view placeholder, std::string_view by)
{
    if (const auto at = alert.message.find(placeholder); at != std::string::npos)
        alert.message.replace(at, placeholder.size(), by);
    return alert;
}

} // namespace

ZQTableToFile::ZQTableToFile(engine::Files& files, engine::System& system, engine::Dialogs& dialogs,
                             engine::Timers& timers, const std::optional<ZQTableToFileConfig>& config)
    : files_{files},
      system_{system},
      dialogs_{&dialogs},
      timers_{&timers},
      config_{config.value_or(ZQTableToFileConfig{})}
{
}

bool ZQTableToFile::write(const json& table, const std::string& fileName)
{
    engine::require(!table.is_null(), "ERROR : ZQTableToFile : write - table to write is nil!");
    if (unkept_.contains(fileName))
        keepDamaged(fileName);
    if (const auto unkept = unkept_.find(fileName); unkept != unkept_.end()) {
        failed(fileName, unkept->second);
        return false;
    }

    const auto error = files_.replace({fileName}, engine::toJsonText(table));
    if (error) {
        system_.print(fmt::format("WARNING : ZQTableToFile : write - File {} could not be written: {}.",
                                  files_.pathOf({fileName}).string(), error.message()));
        failed(fileName, error);
    } else {
        failing_.erase(fileName);
    }
    return !error;
}

std::optional<json> ZQTableToFile::read(const std::string& fileName) const
{
    if (const auto text = files_.read({fileName}))
        return engine::parseJson(*text);
    system_.print(fmt::format("WARNING : ZQTableToFile : read - File {} {}.",
                              files_.pathOf({fileName}).string(),
                              files_.exists({fileName}) ? "cannot be read" : "does not exist"));
    return std::nullopt;
}

json ZQTableToFile::load(const std::string& fileName, const json& defaults, const NumberCheck& isPossible)
{
    auto saved = read(fileName).value_or(nullptr);
    if (replaceDamage(saved, defaults, isPossible))
        keepDamaged(fileName);
    table::insertDefaultKeys(saved, defaults);
    return saved;
}

void ZQTableToFile::keepDamaged(const std::string& fileName)
{
    const auto kept = engine::keepDamagedFile(files_, system_, fileName);
    if (kept.mayReplace())
        unkept_.erase(fileName);
    else
        unkept_.insert_or_assign(fileName, kept.error);
    if (kept.copy)
        tellDamaged(*kept.copy);
}

void ZQTableToFile::failed(const std::string& fileName, const std::error_code& error)
{
    const bool wasSaving = failing_.empty();
    failing_.insert(fileName);
    if (wasSaving && dialogs_ && config_.unsavedAlert)
        dialogs_->showAlert(filledIn(*config_.unsavedAlert, "{reason}", error.message()));
}

void ZQTableToFile::tellDamaged(const engine::File& copy)
{
    if (!timers_ || !config_.damagedAlert || !toldCopies_.insert(copy.name).second)
        return;
    untoldCopies_.push_back(files_.pathOf(copy).string());
    // Once the current dispatch is over, so that what one launch finds comes in one alert.
    if (untoldCopies_.size() == 1)
        damagedAlert_ = timers_->after(engine::Milliseconds{0}, [this] { showDamaged(); });
}

void ZQTableToFile::showDamaged()
{
    std::string copies;
    for (const auto& copy : std::exchange(untoldCopies_, {}))
        copies += (copies.empty() ? "" : "\n") + copy;
    dialogs_->showAlert(filledIn(*config_.damagedAlert, "{copies}", copies));
}

} // namespace zq

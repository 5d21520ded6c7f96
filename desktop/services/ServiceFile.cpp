/*
 * Loads and saves one JSON file, and holds back from overwriting a damaged one until a copy is
 * kept. `mayReplace_` carries that from `load` to `save`, which tries the copy again each time
 * until it succeeds.
 */
#include "desktop/services/ServiceFile.h"

#include "engine/core/Json.h"
#include "engine/host/DamagedFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace desktop {

ServiceFile::ServiceFile(engine::Files& files, engine::System& system, std::string name)
    : files_{files}, system_{system}, name_{std::move(name)}
{
}

void ServiceFile::load(const std::function<void(const nlohmann::json&)>& read)
{
    if (!files_.exists({name_}))
        return;
    try {
        // Text that does not parse becomes a JSON null, on which a reader's `at` throws, so it
        // ends in the same handler.
        read(engine::parseJson(files_.read({name_}).value_or("")).value_or(nullptr));
    } catch (const nlohmann::json::exception&) {
        mayReplace_ = engine::keepDamagedFile(files_, system_, name_).mayReplace();
    }
}

bool ServiceFile::save(const nlohmann::json& content)
{
    mayReplace_ = mayReplace_ || engine::keepDamagedFile(files_, system_, name_).mayReplace();
    if (!mayReplace_)
        return false;

    const auto error = files_.replace({name_}, engine::toJsonText(content));
    if (error)
        system_.print(fmt::format("WARNING : File {} could not be written: {}.",
                                  files_.pathOf({name_}).string(), error.message()));
    return !error;
}

} // namespace desktop

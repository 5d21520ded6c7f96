#include "desktop/services/LocalServices.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace desktop {

namespace {

engine::ServiceSettings readSettings(const std::filesystem::path& path)
{
    const std::ifstream file{path};
    engine::require(file.is_open(), fmt::format("The services file {} cannot be read.", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return {text.str(), path.string()};
}

engine::ServiceSettings settingsInDocuments(const engine::Files& files)
{
    const engine::File file{"services.json"};
    return files.exists(file) ? readSettings(files.pathOf(file)) : engine::ServiceSettings{};
}

} // namespace

LocalServices::LocalServices(engine::Engine& engine, const std::optional<std::filesystem::path>& servicesFile)
    : settings_{servicesFile ? readSettings(*servicesFile) : settingsInDocuments(engine.files)},
      analytics_{engine.files}, store_{engine}, gameNetwork_{engine}
{
    services_.settings = &settings_;
    services_.analytics = &analytics_;
    services_.store = &store_;
    services_.gameNetwork = &gameNetwork_;
}

} // namespace desktop

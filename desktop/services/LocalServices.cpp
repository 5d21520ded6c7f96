/*
 * Reads the settings, builds the desktop services and gathers pointers to them in one
 * `engine::Services`. Members are built in the order of their declaration, so `settings_` is ready
 * when the social network and the notifications receive it.
 */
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
    // A missing file is normal here and gives default settings, whereas a path passed to the
    // constructor must be readable.
    return files.exists(file) ? readSettings(files.pathOf(file)) : engine::ServiceSettings{};
}

} // namespace

LocalServices::LocalServices(engine::Engine& engine, const std::optional<std::filesystem::path>& servicesFile)
    : settings_{servicesFile ? readSettings(*servicesFile) : settingsInDocuments(engine.files)},
      analytics_{engine.files},
      store_{engine},
      gameNetwork_{engine},
      ads_{engine},
      socialNetwork_{engine, settings_},
      webPopup_{engine},
      notifications_{engine, settings_}
{
    // These point into this object, so they must not be used after it is gone.
    services_.settings = &settings_;
    services_.analytics = &analytics_;
    services_.store = &store_;
    services_.gameNetwork = &gameNetwork_;
    services_.adMediation = &ads_;
    services_.socialNetwork = &socialNetwork_;
    services_.webPopup = &webPopup_;
    services_.notifications = &notifications_;
}

} // namespace desktop

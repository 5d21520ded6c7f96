#pragma once

#include "engine/host/Files.h"
#include "engine/host/System.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string_view>

namespace zq {

enum class ZQLoggerLevel {
    kLoggerInfo,
    kLoggerDebug = kLoggerInfo,
    kLoggerWarning,
    kLoggerError,
    kLoggerCritical,
};
using enum ZQLoggerLevel;

/// Writes values to the console and to "log.txt" in a debug build, and nothing in a release build:
/// `logger.info({"Lives left", 3})`.
class ZQLogger {
public:
    using Values = std::initializer_list<nlohmann::json>;

    ZQLogger(engine::Files& files, engine::System& system, const ZQLibraryConfig& config)
        : files_{files}, system_{system}, enabled_{config.debug}
    {
    }

    void info(Values values);
    void warning(Values values);
    void error(Values values);
    void log(ZQLoggerLevel level, Values values);
    /// Without a level, a value is information.
    void log(const nlohmann::json& value);

    /// Prints in every build, up to the first null. Records and lists go to the console only.
    void customPrint(std::string_view levelWord, Values values);

private:
    engine::Files& files_;
    engine::System& system_;
    bool enabled_;
};

} // namespace zq

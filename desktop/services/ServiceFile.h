#pragma once

#include "engine/host/Files.h"
#include "engine/host/System.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace desktop {

/// The JSON file in the documents folder in which a stand-in keeps what a real service would keep on
/// its servers. A damaged one is never replaced before a copy of it has been kept.
class ServiceFile {
public:
    ServiceFile(engine::Files& files, engine::System& system, std::string name);

    /// Hands the content to `read`, if there is a file. A JSON exception from `read` marks it as damaged.
    void load(const std::function<void(const nlohmann::json&)>& read);
    /// All or nothing. A failure prints a warning and returns false.
    bool save(const nlohmann::json& content);

private:
    engine::Files& files_;
    engine::System& system_;
    std::string name_;
    bool mayReplace_ = true;
};

} // namespace desktop

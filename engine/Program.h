#pragma once

#include "engine/runtime/Screen.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;
struct Services;

/// What runs on the engine. Its constructor is the start-up; all else happens in callbacks.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    virtual ~Program() = default;
};

/// What a host needs to know to launch a program.
struct ProgramInfo {
    std::string title; ///< Of the window.
    std::string id;    ///< The name of the executable and of its documents folder.
    std::string icon;  ///< An image file of the resources, if there is one.
    bool landscapeOnly = false;
    ContentSettings content;
    std::function<std::unique_ptr<Program>(Engine&, const Services&)> launch;
};

} // namespace engine

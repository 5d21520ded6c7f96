#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The odds and ends of the machine that the program runs on.
class System {
public:
    virtual ~System() = default;

    /// "Linux", "iPhone OS" or "Android", for example.
    [[nodiscard]] virtual std::string platformName() const = 0;
    /// "PC", "iPhone" or "iPad", for example.
    [[nodiscard]] virtual std::string model() const = 0;
    /// The date and time. Unlike the engine's clock it runs on while the program does not.
    [[nodiscard]] virtual std::chrono::sys_seconds wallClock() const = 0;
    /// The bytes of the process's heap that are in use.
    [[nodiscard]] virtual std::size_t heapInUse() const = 0;

    /// Writes one line to the console, at once.
    virtual void print(std::string_view line) = 0;
    /// Hands an address to the program that the user has for it. Returns whether that could start.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void setStatusBarHidden(bool hidden) = 0;
    /// While the idle timer is off, the screen stays awake.
    virtual void setIdleTimer(bool on) = 0;
};

} // namespace engine

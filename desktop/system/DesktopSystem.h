#pragma once

#include "engine/host/System.h"

#include <sys/types.h>

#include <vector>

namespace desktop {

/// What the machine reports itself as.
struct Platform {
    std::string_view name = "Linux";
    std::string_view model = "PC";
};

/// The clock, console and browser of a PC.
class DesktopSystem : public engine::System {
public:
    explicit DesktopSystem(Platform platform) : platform_{platform} {}

    [[nodiscard]] std::string platformName() const override { return std::string{platform_.name}; }
    [[nodiscard]] std::string model() const override { return std::string{platform_.model}; }
    [[nodiscard]] std::chrono::sys_seconds wallClock() const override;
    [[nodiscard]] std::size_t heapInUse() const override;

    void print(std::string_view line) override;
    /// Refuses anything that the desktop would take for an option or a local file.
    bool openUrl(const std::string& url) override;
    /// A PC has none.
    void setStatusBarHidden(bool /*hidden*/) override {}
    void setIdleTimer(bool on) override;

private:
    Platform platform_;
    /// Those started to open an address, until they are seen to have ended.
    std::vector<pid_t> children_;
};

} // namespace desktop

#pragma once

#include "tests/support/FakeHost.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// A real program in a process of its own, which is killed if it outlives this object. It sees no
/// display, and its home and working folder are a temporary one.
class Process {
public:
    /// `environment` has entries like "NAME=value", which go before any others.
    Process(const std::filesystem::path& program, std::vector<std::string> arguments,
            std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen"});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    [[nodiscard]] const std::filesystem::path& home() const { return home_.path(); }
    /// What it has written so far.
    [[nodiscard]] std::string output() const;
    [[nodiscard]] std::string errors() const;

    /// Returns false if it ends without having printed the text.
    [[nodiscard]] bool waitForOutput(std::string_view text);
    void signal(int number) const;
    /// Its exit status, or 128 plus the signal that killed it. Throws if it does not end.
    int wait();

private:
    [[nodiscard]] bool hasEnded();

    TemporaryFolder home_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// All of a file, or "" if it is missing.
[[nodiscard]] std::string contentOf(const std::filesystem::path& file);

} // namespace test

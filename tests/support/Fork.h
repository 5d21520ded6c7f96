#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace test {

/// A copy of this process that does some work on the same files until it is killed. It starts in no
/// time, so a test can afford hundreds.
class Fork {
public:
    /// Tells the test how far the work has come, in one letter.
    using Report = std::function<void(char)>;

    explicit Fork(const std::function<void(const Report&)>& work);
    Fork(const Fork&) = delete;
    Fork& operator=(const Fork&) = delete;
    ~Fork();

    /// Waits for so many reports in all, or for the end of the process.
    void waitForReports(std::size_t count);
    /// Sends SIGKILL and returns all reports. Throws if the process had ended in another way.
    [[nodiscard]] std::string kill();

private:
    /// Returns the status of the process.
    int end();

    pid_t id_ = 0;
    int pipe_ = -1;
    std::string reports_;
};

} // namespace test

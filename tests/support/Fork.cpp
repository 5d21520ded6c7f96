/*
 * Runs work in a forked child that reports single letters through a pipe, which the parent
 * collects in reports_. The child never returns from the constructor; it either gets killed or
 * leaves through _Exit.
 */
#include "tests/support/Fork.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace test {

namespace {

/// Ends without destructors, which would delete the temporary folders that the test still needs.
[[noreturn]] void runChild(const std::function<void(const Fork::Report&)>& work, int pipe)
{
    try {
        work([pipe](char letter) {
            if (::write(pipe, &letter, 1) != 1)
                std::_Exit(EXIT_FAILURE);
        });
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    // Work that returns also ends here, and kill() then throws because no SIGKILL ended the
    // process.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

Fork::Fork(const std::function<void(const Report&)>& work)
{
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0 || (id_ = ::fork()) < 0)
        throw std::runtime_error{"Cannot start a process"};

    // Each side closes the end it does not use. If the parent kept the writing end, reading would
    // never reach the end of the pipe.
    const auto [reading, writing] = ends;
    if (id_ == 0) {
        ::close(reading);
        runChild(work, writing);
    }
    ::close(writing);
    pipe_ = reading;
}

Fork::~Fork()
{
    if (id_ != 0)
        end();
    ::close(pipe_);
}

void Fork::waitForReports(std::size_t count)
{
    for (char letter = 0; reports_.size() < count && ::read(pipe_, &letter, 1) == 1;)
        reports_ += letter;
}

std::string Fork::kill()
{
    if (const int status = end(); !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error{"The process ended by itself, after reporting \"" + reports_ + '"'};
    return reports_;
}

int Fork::end()
{
    int status = 0;
    ::kill(id_, SIGKILL);
    ::waitpid(std::exchange(id_, 0), &status, 0);
    // No count reaches max_size(), so this reads until the pipe ends and keeps letters sent before
    // the kill.
    waitForReports(reports_.max_size());
    return status;
}

} // namespace test

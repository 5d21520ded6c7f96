/*
 * Starts a program with posix_spawn in a temporary home, with its output and errors going to files
 * there, and follows it by polling. hasEnded collects the exit status and keeps it in status_, on
 * which waiting, signalling and the destructor rely.
 */
#include "tests/support/Process.h"

#include "tests/support/Waiting.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

namespace {

// Builds the null-terminated array that posix_spawn expects. The pointers lead into `texts`, which
// must outlive them unchanged.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Process::Process(const std::filesystem::path& program, std::vector<std::string> arguments,
                 std::vector<std::string> environment)
{
    arguments.insert(arguments.begin(), program);
    environment.insert(environment.end(), {"HOME=" + home().string(), "PATH=/usr/bin:/bin"});

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Comes before the opens, whose relative names then land in the home folder.
    posix_spawn_file_actions_addchdir_np(&actions, home().c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "stdout", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "stderr", O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawn(&id_, program.c_str(), &actions, nullptr, pointersTo(arguments).data(),
                                  pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error{error, std::generic_category(), program};
}

Process::~Process()
{
    if (!hasEnded()) {
        signal(SIGKILL);
        ::waitpid(id_, nullptr, 0);
    }
}

std::string Process::output() const
{
    return contentOf(home() / "stdout");
}

std::string Process::errors() const
{
    return contentOf(home() / "stderr");
}

bool Process::waitForOutput(std::string_view text)
{
    const auto printed = [&] { return output().find(text) != std::string::npos; };
    // Looks once more after the end, as the text may have been written between the last look and
    // the exit.
    return waitUntil([&] { return printed() || hasEnded(); }) && printed();
}

void Process::signal(int number) const
{
    // Once the process has been reaped, its number may belong to another one.
    if (!status_)
        ::kill(id_, number);
}

int Process::wait()
{
    if (!waitUntil([this] { return hasEnded(); }))
        throw std::runtime_error{"The process did not end"};
    return *status_;
}

bool Process::hasEnded()
{
    // WNOHANG yields 0 while it still runs. A death by SIGKILL, signal 9, becomes 137.
    if (int status = 0; !status_ && ::waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_.has_value();
}

std::string contentOf(const std::filesystem::path& file)
{
    std::ostringstream content;
    content << std::ifstream{file, std::ios::binary}.rdbuf();
    return content.str();
}

} // namespace test

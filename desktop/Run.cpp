#include "desktop/Run.h"

#include "desktop/Application.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace desktop {

namespace {

void prepareSignals()
{
    // SDL turns these two into a quit event, but not if they were inherited as ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Closing the terminal that started the game must not cost the saves either.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    // A closed pipe fails the write and no more. Unlike SIG_IGN, a handler is not passed on to a browser.
    std::signal(SIGPIPE, [](int) {});
}

/// Returns whether the step went well, and says why if it did not.
bool attempt(const engine::ProgramInfo& info, const auto& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        std::cerr << info.id << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace

int run(const engine::ProgramInfo& info, int argc, char** argv)
{
    prepareSignals();
    std::optional<Application> application;
    const bool played = attempt(info, [&] {
        if (const auto options = parseOptions(info, {argv, static_cast<std::size_t>(argc)})) {
            application.emplace(info, *options).launch();
            application->loop().run();
        }
    });
    // Lets the program save, unless it has exited already.
    if (application)
        attempt(info, [&] { application->engine().exit(); });
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace desktop

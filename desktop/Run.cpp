#include "desktop/Run.h"

#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/audio/OpenAlDevice.h"
#include "desktop/files/DiskFiles.h"
#include "desktop/files/DocumentsLock.h"
#include "desktop/graphics/SdlGraphics.h"
#include "desktop/graphics/Window.h"
#include "desktop/http/CurlHttp.h"
#include "desktop/services/LocalServices.h"
#include "engine/Engine.h"

#include <malloc.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace desktop {

namespace {

/// All that one run of a program is made of, in the order of making.
class Application {
public:
    Application(const engine::ProgramInfo& info, const Options& options)
        : info_{info},
          lock_{options.dataFolder},
          files_{{.resources = executableFolder(),
                  .documents = options.dataFolder,
                  .temporary = options.dataFolder / "cache"}},
          window_{{.title = info.title,
                   .size = options.size,
                   .mode = options.fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed}},
          system_{options.platform},
          engine_{{graphics_, *audio_, files_, http_, system_, window_.screenPixels(), options.seed},
                  info.content},
          services_{engine_, options.servicesFile}
    {
    }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() { engine_.clearStage(); }

    void play()
    {
        if (!info_.icon.empty())
            window_.setIcon(files_.pathOf({info_.icon, engine::Folder::resources}));
        program_ = info_.launch(engine_, services_.services());
        engine_.start();
        MainLoop{engine_, window_, http_}.run();
    }

    /// Lets the program save, unless it has exited already.
    void exit() { engine_.exit(); }

private:
    const engine::ProgramInfo& info_;
    DocumentsLock lock_;
    DiskFiles files_;
    Window window_;
    SdlGraphics graphics_;
    std::unique_ptr<engine::AudioDevice> audio_ = openAudioDevice();
    CurlHttp http_{MainLoop::wake};
    DesktopSystem system_;
    engine::Engine engine_;
    LocalServices services_;
    std::unique_ptr<engine::Program> program_;
};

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

/// Left alone, the allocator would take to keeping the megabytes of each decoded picture after use.
void returnLargeBlocksToTheSystem()
{
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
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
    returnLargeBlocksToTheSystem();
    std::optional<Application> application;
    const bool played = attempt(info, [&] {
        if (const auto options = parseOptions(info, {argv, static_cast<std::size_t>(argc)}))
            application.emplace(info, *options).play();
    });
    if (application)
        attempt(info, [&] { application->exit(); });
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace desktop

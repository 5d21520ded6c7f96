/*
 * Joins the desktop's devices to an engine, and then builds and starts a program on it. The
 * constructor makes the devices before the engine that is handed them, and the services after it.
 * Until launch is called there is an engine but no program.
 */
#include "desktop/Application.h"

#include "desktop/audio/OpenAlDevice.h"

#include <malloc.h>

namespace desktop {

namespace {

/// Left alone, the allocator would take to keeping the megabytes of each decoded picture after use.
void returnLargeBlocksToTheSystem()
{
    ::mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

} // namespace

Application::Application(engine::ProgramInfo info, const Options& options)
    : info_{std::move(info)},
      lock_{options.dataFolder},
      files_{{.resources = executableFolder(),
              .documents = options.dataFolder,
              .temporary = options.dataFolder / "cache"}},
      window_{{.title = info_.title,
               .size = options.size,
               .mode = options.fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed}},
      audio_{openAudioDevice()},
      system_{options.platform},
      engine_{{graphics_, *audio_, files_, http_, system_, window_.screenPixels(), options.seed},
              info_.content},
      services_{engine_, options.servicesFile}
{
    // Setting the threshold by hand also stops glibc from raising it when large blocks are freed.
    returnLargeBlocksToTheSystem();
}

void Application::launch()
{
    if (!info_.icon.empty())
        window_.setIcon(files_.pathOf({info_.icon, engine::Folder::resources}));
    program_ = info_.launch(engine_, services_.services());
    engine_.start();
}

} // namespace desktop

#pragma once

#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/files/DiskFiles.h"
#include "desktop/files/DocumentsLock.h"
#include "desktop/graphics/SdlGraphics.h"
#include "desktop/graphics/Window.h"
#include "desktop/http/CurlHttp.h"
#include "desktop/services/LocalServices.h"
#include "engine/Engine.h"

namespace desktop {

/// All that one run of a program is made of, in the order of making.
class Application {
public:
    Application(engine::ProgramInfo info, const Options& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() { engine_.clearStage(); }

    /// Builds the program and starts it. From then on the loop takes over.
    void launch();

    [[nodiscard]] engine::Engine& engine() { return engine_; }
    [[nodiscard]] MainLoop& loop() { return loop_; }

private:
    engine::ProgramInfo info_;
    DocumentsLock lock_;
    DiskFiles files_;
    Window window_;
    SdlGraphics graphics_;
    std::unique_ptr<engine::AudioDevice> audio_;
    CurlHttp http_{MainLoop::wake};
    DesktopSystem system_;
    engine::Engine engine_;
    LocalServices services_;
    std::unique_ptr<engine::Program> program_;
    MainLoop loop_{engine_, window_, graphics_, http_};
};

} // namespace desktop

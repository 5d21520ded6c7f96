// A tiny program on the real desktop host, for tests that watch the host from outside. It reports
// what it was given, saves when it exits, and does on demand what a game never should.

#include "desktop/Run.h"
#include "engine/Engine.h"
#include "engine/core/Error.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

using namespace engine;
using namespace std::chrono_literals;

class Probe : public Program {
public:
    explicit Probe(Engine& engine) : engine_{engine}
    {
        if (const char* url = std::getenv("PROBE_URL"))
            request_ = engine.http.request({.url = url},
                                           [this](const HttpResponse& response) { print(response.body); });

        events_ = engine.bus.subscribe<ApplicationEvent>([this](const ApplicationEvent& event) {
            if (event.type == ApplicationEvent::Type::exit)
                print(engine_.files.replace({"save"}, "saved") ? "not saved" : "saved");
        });
        timer_ = engine.timers.after(20ms, [this] { report(); });
    }

private:
    void report()
    {
        if (const char* text = std::getenv("PROBE_ERROR"))
            throw Error{text};
        print(fmt::format("running on {} {} at {}x{} with seed {}", engine_.system.platformName(),
                          engine_.system.model(), engine_.screen.pixels().width,
                          engine_.screen.pixels().height, engine_.launchSeed));
    }

    void print(std::string_view line) { engine_.system.print(line); }

    Engine& engine_;
    Subscription request_;
    Subscription events_;
    Subscription timer_;
};

} // namespace

int main(int argc, char** argv)
{
    return desktop::run(
        {.title = "Probe",
         .id = "probe",
         .landscapeOnly = true,
         .launch = [](Engine& engine, const Services&) { return std::make_unique<Probe>(engine); }},
        argc, argv);
}

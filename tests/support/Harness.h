#pragma once

#include "engine/Engine.h"
#include "engine/Program.h"
#include "engine/display/Text.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "tests/support/FakeHost.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {
class LocalServices;
}

namespace test {

using namespace std::chrono_literals;

struct HarnessOptions {
    engine::Size screen{960, 640};
    std::uint64_t seed = 1;
    std::string platform = "Linux";
    std::string model = "PC";
    /// Used unless a program is booted, which brings its own.
    engine::ContentSettings content{.imageVariants = {{"-ipad", 1.5, 2}, {"-ipadhd", 4, 4}}};
    /// What the documents folder holds from the start, by name.
    std::map<std::string, std::string> documents;
};

/// How many things are alive. Equal counts before and after mean that nothing was left behind.
struct Census {
    std::size_t objects = 0;
    std::size_t timers = 0;
    std::size_t tweens = 0;
    std::size_t listeners = 0;

    friend bool operator==(const Census&, const Census&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Census& census);
};

/// The objects of one tree, and their listeners.
[[nodiscard]] Census censusOf(engine::DisplayObject& root);

/// Runs the engine without a window: on a virtual clock, in a temporary folder, with a seed.
/// Pictures, fonts, files and the local services are the real ones.
///
///     Harness app;
///     app.boot(kelvane::programInfo());
///     app.tap("SHOP");
///     app.advance(400ms);
///     EXPECT_TRUE(app.shows("REMOVE ADS"));
///
/// A test of one module boots nothing, and builds what it needs on `engine()`.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    [[nodiscard]] engine::Engine& engine();
    /// What the program will be given. To replace a service, point it elsewhere in `boot`'s `prepare`.
    [[nodiscard]] engine::Services& services();
    [[nodiscard]] desktop::LocalServices& localServices();

    /// These outlast a restart.
    FakeSystem system;
    FakeFiles files;
    FakeHttp http;
    FakeAudio audio;

    // Launching.

    /// Starts a program on a fresh engine. `prepare` runs just before the program's constructor.
    engine::Program& boot(const engine::ProgramInfo& info, const std::function<void()>& prepare = {});
    /// Ends the engine and the program without an exit event, as a crash would, and leaves a fresh
    /// engine on the same documents. For an orderly end, call `engine().exit()` first.
    void restart();
    /// From now on requests go to `client`, and not to `http`. Takes effect at a boot or a restart.
    void useHttp(engine::Http& client);

    // Time.

    [[nodiscard]] engine::Milliseconds now() { return engine().timers.now(); }
    /// Moves the wall clock along too. With no time it just runs what is due.
    void advance(engine::Milliseconds time = {});
    /// Runs up to and including the next `count` frame events.
    void advanceFrames(int count = 1);
    /// Advances frame by frame and returns whether the condition came true within the limit.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, engine::Milliseconds limit = 60s);
    /// Advances until no scene or overlay is coming or going.
    void finishSceneChange();

    // Input. Positions are in content units.

    void press(engine::Point position, engine::TouchId finger = 1);
    void move(engine::Point position, engine::TouchId finger = 1);
    void release(engine::Point position, engine::TouchId finger = 1);
    void cancelTouch(engine::TouchId finger = 1);
    /// Presses and releases in no time.
    void tap(engine::Point position);
    /// Taps where the object is. Whatever lies on top of it gets the touch, as on a real screen.
    void tap(const engine::DisplayObject& object);
    /// Taps the topmost thing on screen that has this text or id. Throws when there is none.
    void tap(std::string_view textOrId);
    /// Presses, moves in even steps over `time`, and releases.
    void drag(engine::Point from, engine::Point to, engine::Milliseconds time = 200ms);
    void pressBack();
    void suspend() { engine().suspend(); }
    void resume() { engine().resume(); }
    /// Taps the button of the alert on show. Throws when there is none.
    void answerAlert(std::string_view button);

    // Looking. Something is on screen if it is visible, with its centre on the screen and not
    // masked away. It may be covered.

    /// The objects of a type that are on screen, bottom to top.
    template <typename T>
    [[nodiscard]] std::vector<T*> all()
    {
        std::vector<T*> found;
        for (auto* object : objectsOnScreen([](auto& each) { return dynamic_cast<T*>(&each) != nullptr; }))
            found.push_back(dynamic_cast<T*>(object));
        return found;
    }
    /// The topmost object of a type that is on screen, or null.
    template <typename T>
    [[nodiscard]] T* find()
    {
        const auto found = all<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// The topmost object on screen that has this text or id, or null.
    [[nodiscard]] engine::DisplayObject* find(std::string_view textOrId);
    [[nodiscard]] bool shows(std::string_view textOrId) { return find(textOrId) != nullptr; }
    /// The texts on screen, bottom to top.
    [[nodiscard]] std::vector<std::string> texts();
    /// The title of the alert on show, or "".
    [[nodiscard]] std::string alertTitle();
    [[nodiscard]] Census census();

    /// Draws the screen with the real renderer into a PNG file.
    void screenshot(const std::filesystem::path& file);

private:
    struct Session;

    [[nodiscard]] std::vector<engine::DisplayObject*>
    objectsOnScreen(const std::function<bool(engine::DisplayObject&)>& wanted);
    void input(engine::TouchEvent::Phase phase, engine::TouchId finger, engine::Point position);

    HarnessOptions options_;
    engine::Http* client_ = &http;
    std::map<engine::TouchId, engine::Point> fingers_;
    std::unique_ptr<Session> session_;
};

} // namespace test

/*
 * Drives a real engine on fake devices, with time that moves when a test calls advance(). The
 * fakes belong to the Harness and outlast each Session, so files and recorded calls survive
 * restart(), while the engine, its services and the program are made anew. Touches pass through
 * input(), and lookups by text or id through objectsOnScreen(), which leaves out what is hidden,
 * masked or outside the screen. References from engine(), services() or boot() hold only until the
 * next restart.
 */
#include "tests/support/Harness.h"

#include "desktop/graphics/SdlGraphics.h"
#include "desktop/graphics/Snapshot.h"
#include "desktop/services/LocalServices.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace test {
namespace {

using engine::DisplayObject;
using engine::Milliseconds;
using engine::Point;
using Phase = engine::TouchEvent::Phase;

constexpr Milliseconds kFrame{1000.0 / 60};

/// Visits a tree bottom to top, and goes into a group only if `visit` returns true for it.
void walk(DisplayObject& object, const std::function<bool(DisplayObject&)>& visit)
{
    if (!visit(object))
        return;
    if (const auto* group = dynamic_cast<engine::Group*>(&object))
        for (const auto& child : group->children())
            walk(*child, visit);
}

bool isCalled(const DisplayObject& object, std::string_view textOrId)
{
    const auto* text = dynamic_cast<const engine::Text*>(&object);
    return object.id() == textOrId || (text && text->text() == textOrId);
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Census& census)
{
    return out << census.objects << " objects, " << census.timers << " timers, " << census.tweens
               << " tweens, " << census.listeners << " listeners";
}

// Counts only what hangs in the tree; timers and tweens stay 0 until Harness::census() fills them
// in.
Census censusOf(DisplayObject& root)
{
    Census census;
    walk(root, [&](DisplayObject& object) {
        ++census.objects;
        census.listeners += object.events().listenerCount();
        return true;
    });
    return census;
}

// The order of the members matters: the engine is built on graphics, and the services on the
// engine. The program comes last and is therefore destroyed first.
struct Harness::Session {
    explicit Session(Harness& app)
        : engine{{graphics, app.audio, app.files, *app.client_, app.system, app.options_.screen,
                  app.options_.seed},
                 app.options_.content},
          localServices{engine}
    {
    }
    // Runs before any member is destroyed, so the objects on the stage go while the program and
    // services still exist.
    ~Session() { engine.clearStage(); }

    desktop::SdlGraphics graphics;
    engine::Engine engine;
    desktop::LocalServices localServices;
    std::unique_ptr<engine::Program> program;
};

Harness::Harness(HarnessOptions options) : options_{std::move(options)}
{
    system.platform = options_.platform;
    system.deviceModel = options_.model;
    for (const auto& [name, text] : options_.documents)
        files.put(name, text);
    restart();
}

// Defined here because deleting a Session needs its full type.
Harness::~Harness() = default;

engine::Engine& Harness::engine()
{
    return session_->engine;
}

engine::Services& Harness::services()
{
    return localServices().services();
}

desktop::LocalServices& Harness::localServices()
{
    return session_->localServices;
}

engine::Program& Harness::boot(const engine::ProgramInfo& info, const std::function<void()>& prepare)
{
    // The new Session reads the content from the options, so it is set before the restart.
    // Preparation comes after it, since anything done to the old engine or services would be lost.
    options_.content = info.content;
    restart();
    if (prepare)
        prepare();
    session_->program = info.launch(engine(), services());
    engine().start();
    advance();
    return *session_->program;
}

void Harness::restart()
{
    // The old session has to end before the new one is built, as both use the same fakes.
    // Assigning alone would build the new one first.
    session_.reset();
    audio.channels.clear();
    audio.suspended = false;
    session_ = std::make_unique<Session>(*this);
}

void Harness::useHttp(engine::Http& client)
{
    // A running session keeps the client it was built with; the new one serves from the next
    // restart() or boot().
    client_ = &client;
}

void Harness::advance(Milliseconds time)
{
    // A timer that reads the wall clock finds it at its own moment.
    Milliseconds left = time;
    // Time is cut at each due timer: with one due in 20 ms, advancing 50 ms takes steps of 20 and
    // 30. The body runs at least once, so advancing by zero still updates the engine.
    do {
        const Milliseconds step = std::min(left, engine().timeUntilDue().value_or(left));
        system.date += step;
        engine().advance(step);
        left -= step;
    } while (left.count() > 0);
}

void Harness::advanceFrames(int count)
{
    // Frames lie on a fixed grid counted from time zero. At 40 ms two frames have passed, so one
    // more leads to 50 ms, a step of only 10. The tolerance keeps a time just short of a frame by
    // rounding from counting as the frame before.
    const double framesSoFar = std::floor((now() + engine::kTimeTolerance) / kFrame);
    advance(kFrame * (framesSoFar + count) - now());
}

bool Harness::advanceUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    // The condition is checked before any time passes and again after each frame. With a limit of
    // 40 ms, up to three frames run, since 33.3 is still below it and 50 is not.
    for (Milliseconds waited{}; !condition(); waited += kFrame) {
        if (waited >= limit)
            return false;
        advanceFrames();
    }
    return true;
}

void Harness::finishSceneChange()
{
    advance();
    if (!advanceUntil([this] { return !engine().scenes.isChanging(); }))
        throw std::runtime_error{"The scene change does not end"};
}

void Harness::press(Point position, engine::TouchId finger)
{
    input(Phase::began, finger, position);
}

void Harness::move(Point position, engine::TouchId finger)
{
    input(Phase::moved, finger, position);
}

void Harness::release(Point position, engine::TouchId finger)
{
    input(Phase::ended, finger, position);
}

void Harness::cancelTouch(engine::TouchId finger)
{
    // A cancellation has no position of its own, so it repeats the last one that input() stored
    // for this finger.
    input(Phase::cancelled, finger, fingers_[finger]);
}

void Harness::tap(Point position)
{
    press(position);
    release(position);
}

void Harness::tap(const DisplayObject& object)
{
    tap(object.contentBounds().center());
}

void Harness::tap(std::string_view textOrId)
{
    const DisplayObject* object = find(textOrId);
    if (!object)
        throw std::runtime_error{fmt::format("No \"{}\" to tap among {}", textOrId, texts())};
    tap(*object);
}

void Harness::drag(Point from, Point to, Milliseconds time)
{
    // One step for about each frame, but at least one: 40 ms is 2.4 frames and gives two steps, at
    // 20 and 40 ms.
    const int steps = std::max(1, static_cast<int>(std::lround(time / kFrame)));
    const Milliseconds start = now();
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // Each target is measured from the start, so rounding errors do not add up. The last move
        // uses the exact end point.
        advance(start + time * step / steps - now());
        move(step == steps ? to : from + (to - from) * step / steps);
    }
    release(to);
}

void Harness::pressBack()
{
    engine().key({engine::Key::back, engine::KeyEvent::Phase::down});
    engine().key({engine::Key::back, engine::KeyEvent::Phase::up});
}

void Harness::answerAlert(std::string_view button)
{
    const engine::Alert* alert = engine().dialogs.alert();
    // Checked first because tap() alone would also accept a matching text outside the alert.
    if (!alert || std::ranges::count(alert->buttons, button) == 0)
        throw std::runtime_error{fmt::format("No alert with a button \"{}\" among {}", button, texts())};
    tap(button);
}

DisplayObject* Harness::find(std::string_view textOrId)
{
    DisplayObject* topmost = nullptr;
    // Objects come bottom to top, so the last match is the topmost.
    for (DisplayObject* object : objectsOnScreen([&](auto& each) { return isCalled(each, textOrId); }))
        topmost = object;
    return topmost;
}

std::vector<std::string> Harness::texts()
{
    std::vector<std::string> found;
    for (const auto* text : all<engine::Text>())
        if (!text->text().empty())
            found.push_back(text->text());
    return found;
}

std::string Harness::alertTitle()
{
    const engine::Alert* alert = engine().dialogs.alert();
    return alert ? alert->title : "";
}

Census Harness::census()
{
    Census census = censusOf(engine().stage);
    census.timers = engine().timers.pendingCount();
    census.tweens = engine().tweens.runningCount();
    // Added to the listeners already counted on the objects of the stage.
    census.listeners += engine().bus.listenerCount();
    return census;
}

void Harness::screenshot(const std::filesystem::path& file)
{
    desktop::Snapshot{engine()}.save(file);
}

// An object counts as on screen by its center alone: it must lie in the visible area and inside
// the mask of the object and of each ancestor. One that shows only an edge is not found.
std::vector<DisplayObject*> Harness::objectsOnScreen(const std::function<bool(DisplayObject&)>& wanted)
{
    const auto isOnScreen = [this](const DisplayObject& object) {
        const Point center = object.contentBounds().center();
        for (const DisplayObject* each = &object; each; each = each->parent())
            if (each->mask() && !each->maskIsOpenAt(each->contentToLocal(center)))
                return false;
        return engine().screen.visible().contains(center);
    };
    std::vector<DisplayObject*> found;
    walk(engine().stage, [&](DisplayObject& object) {
        if (object.isShown() && wanted(object) && isOnScreen(object))
            found.push_back(&object);
        // Goes on into shown groups even if they are not wanted themselves, and skips everything
        // below a hidden one.
        return object.isShown();
    });
    return found;
}

void Harness::input(Phase phase, engine::TouchId finger, Point position)
{
    fingers_[finger] = position;
    engine().settle();
    engine().touch(phase, finger, position);
}

} // namespace test

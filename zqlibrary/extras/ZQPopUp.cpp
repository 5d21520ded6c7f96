/*
 * Keeps one modal pop-up on a layer and swaps it for the next. `openPopUp` puts a half-transparent
 * veil into a new group, retires the old pop-up through `replaceShown` and then adds the factory's
 * view above the veil. Its weak reference to the group tells whether this opening still stands.
 */
#include "zqlibrary/extras/ZQPopUp.h"

#include "engine/core/Error.h"
#include "engine/display/Shapes.h"

#include <utility>

namespace zq {

namespace {

constexpr double kVeilAlpha = 0.5;

} // namespace

ZQPopUp::~ZQPopUp()
{
    // The view's `clean` is not called here.
    if (shown_.group)
        shown_.group->removeSelf();
}

void ZQPopUp::define(const std::string& moduleName, Factory factory)
{
    factories_.insert_or_assign(moduleName, std::move(factory));
}

void ZQPopUp::openPopUp(const std::string& moduleName, const std::any& parameters)
{
    const auto factory = factories_.find(moduleName);
    // Checked before anything changes, so an unknown name leaves the open pop-up as it is.
    engine::require(factory != factories_.end(),
                    "ERROR : ZQPopUp : openPopUp - module " + moduleName + " not found!");

    const engine::Weak group{layer_.add<engine::Group>()};
    auto& veil = group->add<engine::Rect>(screen_, engine::kWhite);
    veil.setAlpha(kVeilAlpha);
    veil.consumeTouches();

    // Both the old view's `clean` and the factory may close this pop-up, or open another in its place.
    replaceShown({.group = group});
    if (!group)
        return;
    auto view = factory->second(parameters);
    if (!group)
        return;

    if (view) {
        shown_.view = group->insert(std::move(view));
    } else {
        system_.print("Module " + moduleName + " must return a table object");
        closePopUp();
    }
}

void ZQPopUp::closePopUp(const std::function<void()>& callback)
{
    replaceShown({});
    if (callback)
        callback();
}

void ZQPopUp::replaceShown(Shown next)
{
    // Swapped before `clean` runs, so a `clean` that closes or opens a pop-up acts on the new
    // state, and the old view is not cleaned twice.
    const Shown closing = std::exchange(shown_, std::move(next));
    if (closing.view)
        closing.view->clean();
    if (closing.group)
        closing.group->removeSelf();
}

} // namespace zq

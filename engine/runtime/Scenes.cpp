/*
 * Carries out queued requests to switch scenes and to show or hide an overlay. A request that is
 * not skipped first completes the effect under way and closes an open overlay, then builds the new
 * view, if any, and hands the closing steps to runEffect. Without an effect those steps run at
 * once; otherwise they are parked in effect_ until finishEffect runs them, called by the tween's
 * end or by the next request.
 */
#include "engine/runtime/Scenes.h"

#include "engine/core/Error.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Timers.h"

#include <utility>

namespace engine {
namespace {

Rect& addShield(Group& layer, const Bounds& screen)
{
    auto& shield = layer.add<Rect>(screen, kTransparent);
    shield.consumeTouches();
    shield.setVisible(false);
    return shield;
}

} // namespace

// Members are initialised in the order the header declares them, and that order is the stacking in
// the layer: scene, modal shield, overlay, effect shield.
Scenes::Scenes(Stage& stage, Group& layer, const Bounds& screen, Tweens& tweens, const Timers& timers)
    : stage_{stage},
      tweens_{tweens},
      timers_{timers},
      sceneLayer_{layer.add<Group>()},
      modalShield_{addShield(layer, screen)},
      overlayLayer_{layer.add<Group>()},
      effectShield_{addShield(layer, screen)}
{
}

void Scenes::define(std::string_view name, Factory factory)
{
    factories_.insert_or_assign(std::string{name}, std::move(factory));
}

void Scenes::gotoScene(std::string_view name, SceneOptions options)
{
    enqueue(Change::gotoScene, name, std::move(options));
}

void Scenes::showOverlay(std::string_view name, SceneOptions options)
{
    enqueue(Change::showOverlay, name, std::move(options));
}

void Scenes::hideOverlay(SceneOptions options)
{
    enqueue(Change::hideOverlay, {}, std::move(options));
}

void Scenes::enqueue(Change change, std::string_view name, SceneOptions options)
{
    // Checked here so that the error reaches the caller of the request and does not surface later,
    // when the queue is carried out.
    if (change != Change::hideOverlay && !factories_.contains(name))
        throw Error{"There is no scene " + std::string{name}};
    requests_.push_back({change, std::string{name}, std::move(options)});
}

void Scenes::carryOutRequests()
{
    // A scene change runs to its end, but the next request cuts an overlay's effect short.
    while (!requests_.empty() && !(effect_ && effect_->change == Change::gotoScene)) {
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        // Read before finishEffect empties effect_. A second hide must not cut short the fade of
        // an overlay that is already leaving.
        const bool alreadyLeaving = effect_ && effect_->change == Change::hideOverlay;
        if (request.change == Change::hideOverlay && (!overlay_.view || alreadyLeaving))
            continue;

        finishEffect();
        stage_.cancelTouches(timers_.now());
        // A scene or overlay that comes closes the open overlay without an effect, so overlay_ is
        // empty before anything new is built.
        closeOverlay(request.change == Change::hideOverlay ? request.options : SceneOptions{});
        if (request.change == Change::gotoScene)
            changeScene(request);
        else if (request.change == Change::showOverlay)
            openOverlay(request);
    }
}

void Scenes::clear()
{
    requests_.clear();
    // The parked steps are dropped, not run, so the hooks in them are not called.
    effect_.reset();
    scene_ = overlay_ = {};
    overlayLayer_.removeChildren();
    sceneLayer_.removeChildren();
}

void Scenes::changeScene(const Request& request)
{
    Scene* old = scene_.view;
    if (old)
        old->exit();
    scene_ = build(request, sceneLayer_);
    scene_.view->willEnter();
    // The old scene stays in the layer until the new one has faded in over it; scene_ already
    // holds the new one, hence the captured pointer.
    runEffect(Change::gotoScene, *scene_.view, request.options, [this, old] {
        if (old)
            old->didExit();
        scene_.view->enter();
        if (old)
            old->removeSelf();
    });
}

void Scenes::openOverlay(const Request& request)
{
    overlay_ = build(request, overlayLayer_);
    modalShield_.setVisible(true);
    if (scene_.view)
        scene_.view->overlayBegan(overlay_.name);
    overlay_.view->willEnter();
    runEffect(Change::showOverlay, *overlay_.view, request.options, [this] { overlay_.view->enter(); });
}

void Scenes::closeOverlay(const SceneOptions& options)
{
    if (!overlay_.view)
        return;
    overlay_.view->exit();
    runEffect(Change::hideOverlay, *overlay_.view, options, [this] {
        // Emptied first, so the hooks below find no overlay open; the copy keeps the name for
        // overlayEnded after the view has been removed.
        const Shown closed = std::exchange(overlay_, {});
        closed.view->didExit();
        closed.view->removeSelf();
        modalShield_.setVisible(false);
        if (scene_.view)
            scene_.view->overlayEnded(closed.name);
    });
}

Scenes::Shown Scenes::build(const Request& request, Group& layer)
{
    Scene& view = layer.insert(factories_.at(request.name)(request.options.params));
    view.setFadesAsWhole(true);
    return {request.name, &view};
}

void Scenes::runEffect(Change change, Scene& view, const SceneOptions& options, std::function<void()> finish)
{
    if (options.effect == Effect::none) {
        finish();
        return;
    }
    // Only the upper picture fades. The one below stays whole, so no black shows through.
    const TweenOptions fade{.time = options.time, .onComplete = [this] { finishEffect(); }};
    const Tween tween = change == Change::hideOverlay ? tweens_.to(view, {.alpha = 0}, fade)
                                                      : tweens_.from(view, {.alpha = 0}, fade);
    effect_ = {change, tween, [&view, finish = std::move(finish)] {
                   // An effect cut short leaves the alpha part way, say at 0.3.
                   view.setAlpha(1);
                   finish();
               }};
    effectShield_.setVisible(true);
}

void Scenes::finishEffect()
{
    // Emptying effect_ before anything else makes a nested call do nothing and lets the hooks see
    // the effect as over.
    if (auto effect = std::exchange(effect_, std::nullopt)) {
        effect->tween.cancel();
        effectShield_.setVisible(false);
        effect->finish();
    }
}

} // namespace engine

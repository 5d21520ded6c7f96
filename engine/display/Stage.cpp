#include "engine/display/Stage.h"

#include "engine/display/Painter.h"

#include <algorithm>
#include <utility>

namespace engine {

void Stage::touch(TouchEvent::Phase phase, TouchId id, Point position, Milliseconds time)
{
    using enum TouchEvent::Phase;
    if (phase == began) {
        // A finger that begins twice has lost its end on the way here.
        touch(cancelled, id, position, time);
        fingers_[id] = {.start = position};
    }
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end())
        return;

    finger->second.position = position;
    DisplayObject* holder = finger->second.holder.get();
    const TouchEvent event{phase, id, position, finger->second.start, time, holder};
    if (event.isOver())
        fingers_.erase(finger);

    if (holder)
        holder->events().offer(event);
    else
        route(event);
}

void Stage::cancelTouches(Milliseconds time)
{
    while (!fingers_.empty()) {
        const auto& [id, finger] = *fingers_.begin();
        touch(TouchEvent::Phase::cancelled, id, finger.position, time);
    }
}

bool Stage::isUnderWay(const TouchEvent& touch) const
{
    // Ids are used again, so the start tells a later touch from this one.
    const auto finger = fingers_.find(touch.id);
    return finger != fingers_.end() && finger->second.start == touch.start;
}

std::vector<DisplayObject*> Stage::shapesAt(Point position)
{
    std::vector<DisplayObject*> shapes;
    hitTest(position, shapes);
    return shapes;
}

void Stage::render(Canvas& canvas, const Transform& toPixels, Size pixels)
{
    draw(Painter{canvas, toPixels, Bounds::at({}, pixels)});
    changed_ = false;
}

void Stage::destroyRemoved()
{
    // A destructor may remove more.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

void Stage::route(TouchEvent event)
{
    // The way is fixed before the first listener can change the tree.
    std::vector<DisplayObject*> way;
    for (DisplayObject* shape : shapesAt(event.position))
        for (DisplayObject* object = shape; object != this; object = object->parent())
            if (std::ranges::find(way, object) == way.end())
                way.push_back(object);

    for (DisplayObject* object : way) {
        event.target = object;
        const bool consumed = object->events().offer(event);
        const bool cancelledMeanwhile = !event.isOver() && !fingers_.contains(event.id);
        if (consumed || cancelledMeanwhile)
            return;
    }
    event.target = nullptr;
    bus_.offer(event);
}

} // namespace engine

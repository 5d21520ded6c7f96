/*
 * Ties each member of `TweenValues` to a getter and a setter of the display object through one
 * constant table. The constructor walks that table once, reads the present values and keeps a
 * track for each property that is both given and readable. `apply` then needs only the tracks, and
 * the caller passes the target again, since no reference to it is kept.
 */
#include "engine/runtime/TweenTracks.h"

#include "engine/display/DisplayObject.h"

#include <array>

namespace engine {
namespace {

struct Property {
    std::optional<double> TweenValues::*value;
    // Gives nothing when the object has no such value, and the property is then left out of the
    // tween.
    std::optional<double> (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

template <auto getter, auto setter>
constexpr Property plain(std::optional<double> TweenValues::*value)
{
    return {value, [](const DisplayObject& object) { return std::optional{(object.*getter)()}; },
            [](DisplayObject& object, double to) { (object.*setter)(to); }};
}

template <double Point::*axis>
constexpr Property velocity(std::optional<double> TweenValues::*value)
{
    return {value,
            [](const DisplayObject& object) {
                const auto now = object.linearVelocity();
                return now ? std::optional{(*now).*axis} : std::nullopt;
            },
            [](DisplayObject& object, double to) {
                // Both axes live in one vector, so the present velocity is read again and one
                // component replaced. Otherwise the `vx` and `vy` tracks would wipe out each
                // other's result.
                Point changed = object.linearVelocity().value_or(Point{});
                changed.*axis = to;
                object.setLinearVelocity(changed);
            }};
}

using Object = DisplayObject;

constexpr std::array kProperties{
    plain<&Object::x, &Object::setX>(&TweenValues::x),
    plain<&Object::y, &Object::setY>(&TweenValues::y),
    plain<&Object::width, &Object::setWidth>(&TweenValues::width),
    plain<&Object::height, &Object::setHeight>(&TweenValues::height),
    plain<&Object::xScale, &Object::setXScale>(&TweenValues::xScale),
    plain<&Object::yScale, &Object::setYScale>(&TweenValues::yScale),
    plain<&Object::alpha, &Object::setAlpha>(&TweenValues::alpha),
    plain<&Object::rotation, &Object::setRotation>(&TweenValues::rotation),
    plain<&Object::maskX, &Object::setMaskX>(&TweenValues::maskX),
    plain<&Object::maskY, &Object::setMaskY>(&TweenValues::maskY),
    plain<&Object::maskScaleX, &Object::setMaskScaleX>(&TweenValues::maskScaleX),
    plain<&Object::maskScaleY, &Object::setMaskScaleY>(&TweenValues::maskScaleY),
    plain<&Object::maskRotation, &Object::setMaskRotation>(&TweenValues::maskRotation),
    velocity<&Point::x>(&TweenValues::vx),
    velocity<&Point::y>(&TweenValues::vy),
};

} // namespace

TweenTracks::TweenTracks(DisplayObject& target, const TweenValues& values, Direction direction, bool delta)
{
    for (const Property& property : kProperties) {
        const auto given = values.*property.value;
        const auto present = given ? property.get(target) : std::nullopt;
        if (!given || !present)
            continue;
        // With x at 100 and 20 given, the other end is 120 with `delta` and 20 without.
        const double other = delta ? *present + *given : *given;
        if (direction == Direction::to) {
            tracks_.push_back({property.set, *present, other});
        } else {
            // The jump happens during construction, so it shows before any delay has passed. The
            // present value was read above and becomes the end.
            property.set(target, other);
            tracks_.push_back({property.set, other, *present});
        }
    }
}

void TweenTracks::apply(DisplayObject& target, double fraction) const
{
    // From 0 to 200, a fraction of 0.25 sets 50. The end is passed on as it is at 1, because the
    // sum could miss it by a rounding error. An easing that leaves the range 0 to 1 overshoots the
    // ends.
    for (const Track& track : tracks_)
        track.set(target, fraction == 1 ? track.end : track.start + (track.end - track.start) * fraction);
}

} // namespace engine

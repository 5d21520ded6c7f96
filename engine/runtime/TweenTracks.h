#pragma once

#include <optional>
#include <vector>

namespace engine {

class DisplayObject;

/// The properties of a display object that a tween moves, and their values. Those left out stay.
struct TweenValues {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<double> rotation;
    std::optional<double> maskX;
    std::optional<double> maskY;
    std::optional<double> maskScaleX;
    std::optional<double> maskScaleY;
    std::optional<double> maskRotation;
    /// Only for an object that has a linear velocity.
    std::optional<double> vx;
    std::optional<double> vy;
};

/// Maps the fraction of a tween's time to the fraction of its way; 0 gives 0 and 1 gives 1.
using Easing = double (*)(double);

/// The start and end of each property that one tween moves. It keeps no time.
class TweenTracks {
public:
    enum class Direction { to, from };

    /// Reads the target's present values. With `delta`, the given values are offsets from them.
    /// Going `from`, the target jumps to the given values and the tracks lead back.
    TweenTracks(DisplayObject& target, const TweenValues& values, Direction direction, bool delta);

    /// Puts the target at a fraction of the way. At 1 it has exactly the end values.
    void apply(DisplayObject& target, double fraction) const;

private:
    struct Track {
        void (*set)(DisplayObject&, double);
        double start;
        double end;
    };

    std::vector<Track> tracks_;
};

} // namespace engine

/*
 * Turns rectangles and pictures in local coordinates into pixel geometry for a canvas. The drawing
 * calls first drop what is culled, then apply the inherited alpha and map the points through
 * `toPixels_`. Rounded shapes and strokes are built as a mesh of concentric outlines, whose
 * transparent outermost one softens the edge. For a layer, `layerFor` works out the visible area,
 * `begin` opens it and returns a painter clipped to it, and `end` has to close it.
 */
#include "engine/display/Painter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, which relies on the order in
// which `quad` lists its corners.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr Bounds kWholeTexture{0, 0, 1, 1};
constexpr int kCornerSegments = 8;
// A corner of 8 segments has 9 points, both ends included, so an outline has 36. Each outline has
// this same count, which lets points be paired by index.
constexpr int kOutlinePoints = 4 * (kCornerSegments + 1);

Vertex vertex(Point pixel, Color color, Point texture = {})
{
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), color, static_cast<float>(texture.x),
            static_cast<float>(texture.y)};
}

std::array<Vertex, 4> quad(const Transform& toPixels, const Bounds& area, Color color, const Bounds& uv)
{
    return {vertex(toPixels.apply(Point{area.left, area.top}), color, {uv.left, uv.top}),
            vertex(toPixels.apply(Point{area.right, area.top}), color, {uv.right, uv.top}),
            vertex(toPixels.apply(Point{area.right, area.bottom}), color, {uv.right, uv.bottom}),
            vertex(toPixels.apply(Point{area.left, area.bottom}), color, {uv.left, uv.bottom})};
}

/// A picture that is drawn upright at its own resolution stays sharp only on whole pixels.
Transform snapped(Transform toPixels, const Bounds& area, Size texels)
{
    const auto matches = [](double drawn, double own) { return std::abs(std::abs(drawn) - own) < 0.01; };
    // Under rotation or skew no shift would bring the texels onto whole pixels.
    if (toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0)
        return toPixels;
    const Point corner = toPixels.apply(area.topLeft());
    // Each axis is snapped by itself, and only if the drawn length equals the texel count; the
    // absolute value admits mirrored pictures. A corner at 10.3 shifts the origin by 10 - 10.3 =
    // -0.3.
    if (matches(toPixels.xAxis.x * area.width(), texels.width))
        toPixels.origin.x += std::floor(corner.x + 0.5) - corner.x;
    if (matches(toPixels.yAxis.y * area.height(), texels.height))
        toPixels.origin.y += std::floor(corner.y + 0.5) - corner.y;
    return toPixels;
}

/// Triangles between concentric outlines of a rounded rectangle. An outline without opacity, one
/// pixel beside an opaque one, makes a smooth edge.
class RoundedMesh {
public:
    // The radius is held to half the shorter side, so that opposite corners cannot overlap: 30 on
    // an area of 100 by 20 becomes 10.
    RoundedMesh(const Transform& toPixels, const Bounds& area, double radius)
        : toPixels_{toPixels}, area_{area}, radius_{std::min({radius, area.width() / 2, area.height() / 2})}
    {
    }

    /// Adds the outline that lies `outset` outside the edge, and joins it to the one before.
    void addOutline(double outset, Color color)
    {
        const double radius = std::max(0.0, radius_ + outset);
        // Normally the inset equals `radius_`, so the corner centres stay put while the radius
        // grows or shrinks. With `radius_` 3 and outset -5 the radius stops at 0 and the inset
        // becomes 5, which leaves a sharp-cornered rectangle 5 inside the edge.
        const double inset = radius - outset;
        const std::array<Point, 4> centers{{{area_.right - inset, area_.bottom - inset},
                                            {area_.left + inset, area_.bottom - inset},
                                            {area_.left + inset, area_.top + inset},
                                            {area_.right - inset, area_.top + inset}}};
        const int first = static_cast<int>(vertices_.size());
        double quarter = 0;
        // The centres follow the angle, starting at the right and bottom, where cosine and sine
        // are both positive. Another order would make the outline cross itself.
        for (const Point center : centers) {
            for (int step = 0; step <= kCornerSegments; ++step) {
                const double angle =
                    (quarter + static_cast<double>(step) / kCornerSegments) * std::numbers::pi / 2;
                const Point point = center + Point{std::cos(angle), std::sin(angle)} * radius;
                vertices_.push_back(vertex(toPixels_.apply(point), color));
            }
            ++quarter;
        }
        // The first outline has none before it to join. For the second, point 0 gives a = 36 and b
        // = 37, and the triangles 36, 37, 0 and 37, 1, 0; the last point wraps round to 36.
        for (int point = 0; first > 0 && point < kOutlinePoints; ++point) {
            const int a = first + point;
            const int b = first + (point + 1) % kOutlinePoints;
            indices_.insert(indices_.end(),
                            {a, b, a - kOutlinePoints, b, b - kOutlinePoints, a - kOutlinePoints});
        }
    }

    // A fan from vertex 0, which works because the outline is convex. It covers the first outline
    // only, so that one must be the innermost.
    void fillFirstOutline()
    {
        for (int point = 2; point < kOutlinePoints; ++point)
            indices_.insert(indices_.end(), {0, point - 1, point});
    }

    void draw(Canvas& canvas) const { canvas.drawTriangles(vertices_, indices_); }

private:
    Transform toPixels_;
    Bounds area_;
    double radius_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

Color invisible(Color color)
{
    color.alpha = 0;
    return color;
}

} // namespace

bool Painter::isCulled(const Bounds& area) const
{
    return toPixels_.apply(area).intersected(clip_).isEmpty();
}

void Painter::fillRect(const Bounds& area, Color color, double cornerRadius) const
{
    const Color tint = faded(color);
    if (tint.alpha == 0 || isCulled(area))
        return;
    // A rectangle without a radius is a plain quad and gets no softened edge.
    if (cornerRadius <= 0) {
        canvas_->drawTriangles(quad(toPixels_, area, tint, {}), kQuadIndices);
        return;
    }
    RoundedMesh mesh{toPixels_, area, cornerRadius};
    // The fade is one pixel wide and centred on the true edge, half a pixel to each side.
    mesh.addOutline(-pixel() / 2, tint);
    mesh.addOutline(pixel() / 2, invisible(tint));
    mesh.fillFirstOutline();
    mesh.draw(*canvas_);
}

void Painter::strokeRect(const Bounds& area, Color color, double cornerRadius, double width) const
{
    const Color tint = faded(color);
    if (tint.alpha == 0 || width <= 0 || isCulled(area))
        return;
    // Half the width of the fully opaque band. A width of 3 at one unit per pixel gives 1, with
    // fades from 1 to 2 on both sides that are half opaque at 1.5, the line's real edge. A line
    // thinner than a pixel has no band, only the two fades.
    const double solid = std::max(0.0, width - pixel()) / 2;
    RoundedMesh mesh{toPixels_, area, cornerRadius};
    mesh.addOutline(-solid - pixel(), invisible(tint));
    mesh.addOutline(-solid, tint);
    mesh.addOutline(solid, tint);
    mesh.addOutline(solid + pixel(), invisible(tint));
    mesh.draw(*canvas_);
}

void Painter::drawPicture(const Texture& texture, const Bounds& pixels, const Bounds& area, Color tint) const
{
    if (pixels.isEmpty() || isCulled(area))
        return;
    // Units per texture pixel: 64 pixels across an area 32 wide give 0.5. The check above keeps an
    // empty region from being a divisor.
    const Point scale{area.width() / pixels.width(), area.height() / pixels.height()};
    const auto toArea = Transform::place(area.topLeft(), scale, 0, pixels.topLeft());
    canvas_->drawPicture(texture, pixels, snapped(toPixels_, area, pixels.size()) * toArea, faded(tint));
}

std::optional<Canvas::Layer> Painter::layerFor(const Bounds& content, double alpha, const Mask* mask,
                                               const Transform& maskTransform) const
{
    // Clipping here keeps the layer no larger than what can show, and a mask narrows it further to
    // its own window.
    Canvas::Layer layer{.area = toPixels_.apply(content).intersected(clip_), .alpha = alpha};
    if (mask) {
        const Transform maskToPixels = toPixels_ * maskTransform;
        const Bounds window = Bounds::around({}, mask->size);
        layer.area = layer.area.intersected(maskToPixels.apply(window));
        layer.stencil = {quad(maskToPixels, window, kWhite, kWholeTexture), mask->texture.get()};
    }
    if (layer.area.isEmpty())
        return std::nullopt;
    return layer;
}

Painter Painter::begin(const Canvas::Layer& layer) const
{
    canvas_->beginLayer(layer);
    // The new painter keeps its own alpha; that of the layer travels in `layer` and is not
    // multiplied in here.
    return {*canvas_, toPixels_, layer.area, alpha_};
}

Color Painter::faded(Color color) const
{
    // Rounded, not cut off: 255 at an alpha of 0.5 is 127.5 and becomes 128.
    color.alpha = static_cast<std::uint8_t>(std::lround(color.alpha * alpha_));
    return color;
}

/// The length of one screen pixel in local units.
double Painter::pixel() const
{
    // Measured along the x axis: at two pixels per unit it is 0.5.
    return 1 / distance({}, toPixels_.xAxis);
}

} // namespace engine

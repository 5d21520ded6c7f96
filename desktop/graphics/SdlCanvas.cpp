/*
 * Gathers triangles into batches and sends them to an SDL renderer, through a stack of
 * destinations whose bottom is the output itself. Drawing calls go through `add`, which collects
 * vertices for the current brush, and `flush` sends them when the brush or the destination
 * changes. `beginLayer` pushes a destination and `endLayer` pops it, so the calls must be paired
 * and lie between `beginFrame` and `endFrame`. Since `flush` and `addVertex` look at the topmost
 * destination, a batch has to be flushed before the stack changes.
 */
#include "desktop/graphics/SdlCanvas.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Bounds;
using engine::Point;
using engine::Vertex;

namespace {

using Polygon = std::vector<Point>;

// Two triangles that share the diagonal from corner 0 to corner 2, for corners listed in order
// around the shape.
constexpr std::array kQuad{0, 1, 2, 0, 2, 3};

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination)
{
    // Colour and alpha get the same factors, as premultiplied pixels need, so the alpha of a
    // layer's texture stays right for drawing that layer later.
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

/// Lays premultiplied pixels over what is there.
const SDL_BlendMode kOver = blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
/// Keeps as much of what is there as the pixels are opaque.
const SDL_BlendMode kCut = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);

Bounds roundedOutwards(const Bounds& area)
{
    return {std::floor(area.left), std::floor(area.top), std::ceil(area.right), std::ceil(area.bottom)};
}

Bounds rounded(const Bounds& area)
{
    return {std::round(area.left), std::round(area.top), std::round(area.right), std::round(area.bottom)};
}

Polygon cornersOf(const Bounds& area)
{
    return {area.topLeft(), {area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}};
}

/// The stencil as a rectangle, if it has no texture and stands upright.
std::optional<Bounds> plainWindow(const engine::Canvas::Stencil& stencil)
{
    const auto& [a, b, c, d] = stencil.corners;
    // A stencil given a quarter turn fails this test too, and takes the way through a texture. A
    // mirrored one passes, and the minima and maxima below put its edges in order.
    if (stencil.texture || a.y != b.y || a.x != d.x)
        return std::nullopt;
    return Bounds{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

/// The part of a convex polygon in which `depth` is not negative.
Polygon cut(const Polygon& polygon, auto depth)
{
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const auto from = polygon[index];
        const auto to = polygon[(index + 1) % polygon.size()];
        if (depth(from) >= 0)
            kept.push_back(from);
        // The edge crosses the border here. With depths of 3 and -1 the crossing lies 3 / (3 + 1),
        // or three quarters, of the way along. The signs differ, so the divisor is never zero.
        if ((depth(from) < 0) != (depth(to) < 0))
            kept.push_back(from + (to - from) * (depth(from) / (depth(from) - depth(to))));
    }
    return kept;
}

Polygon cutTo(Polygon polygon, const Bounds& area)
{
    polygon = cut(polygon, [&](Point point) { return point.x - area.left; });
    polygon = cut(polygon, [&](Point point) { return area.right - point.x; });
    polygon = cut(polygon, [&](Point point) { return point.y - area.top; });
    return cut(polygon, [&](Point point) { return area.bottom - point.y; });
}

} // namespace

void SdlCanvas::beginFrame(engine::Size screen, const engine::Transform& toOutput)
{
    uploads_.sweep();
    targets_.sweep();
    toOutput_ = toOutput;
    destinations_.clear();
    // The bottom destination has no texture, which means the output, and its origin is zero. Clips
    // of layers are intersected with this one, so nothing is drawn outside the screen.
    destinations_.push_back({.clip = rounded(toOutput.apply(Bounds::at({}, screen)))});
    aim();
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    // Clearing ignores the clip, so what surrounds the screen in the output turns black as well.
    SDL_RenderClear(&renderer_);
}

void SdlCanvas::endFrame()
{
    flush();
}

void SdlCanvas::drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices)
{
    add({.blend = kOver}, vertices, indices);
}

void SdlCanvas::drawPicture(const engine::Texture& texture, const Bounds& pixels,
                            const engine::Transform& toScreen, engine::Color tint)
{
    const auto& piece = uploads_.of(texture, pixels);
    // Margins that were not kept are left out of the quad as well, so the picture is not
    // stretched. A blank frame ends here.
    const auto shown = pixels.intersected(piece.kept);
    if (shown.isEmpty())
        return;
    const auto cornerAt = [&](Point texel) {
        const auto place = toScreen.apply(texel);
        // Coordinates count from the kept part, not from the image. If that starts at 9 and is 42
        // wide, texel 30 gets (30 - 9) / 42 = 0.5.
        const auto inside = texel - piece.kept.topLeft();
        return Vertex{static_cast<float>(place.x), static_cast<float>(place.y), tint,
                      static_cast<float>(inside.x / piece.kept.width()),
                      static_cast<float>(inside.y / piece.kept.height())};
    };
    const std::array corners{cornerAt(shown.topLeft()), cornerAt({shown.right, shown.top}),
                             cornerAt({shown.right, shown.bottom}), cornerAt({shown.left, shown.bottom})};
    // Not blending spares reading the picture back, which a backdrop would do for every pixel.
    const bool covers = piece.isOpaque && tint.alpha == 255;
    add({piece.texture.get(), covers ? SDL_BLENDMODE_NONE : kOver, filterFor(corners, piece.kept.size())},
        corners, kQuad);
}

void SdlCanvas::beginLayer(const Layer& layer)
{
    // What is waiting belongs to the destination below, and must go out before another is on top.
    flush();
    const auto& below = destinations_.back();
    // Starts out as a narrower clip on the texture below, and stays so unless a target is needed.
    Destination next{below.texture, below.origin,
                     below.clip.intersected(roundedOutwards(toOutput_.apply(layer.area)))};

    const auto window = layer.stencil ? plainWindow(*layer.stencil) : std::nullopt;
    if (window)
        next.clip = next.clip.intersected(rounded(toOutput_.apply(*window)));
    // Overlapping contents must fade as one picture, and a slanted or textured stencil is more
    // than a clip rectangle can do. An empty clip needs no target, as `flush` drops all that is
    // drawn there.
    const bool needsTarget = !next.clip.isEmpty() && (layer.alpha < 1 || (layer.stencil && !window));
    if (needsTarget) {
        next.target =
            targets_.borrow(static_cast<int>(next.clip.width()), static_cast<int>(next.clip.height()));
        next.texture = next.target->texture.get();
        // The target covers just the clip, so its first pixel is the clip's top left corner.
        next.origin = next.clip.topLeft();
    }

    destinations_.push_back(std::move(next));
    aim();
    if (needsTarget) {
        // A borrowed target still shows an earlier layer, so it is made transparent first.
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
        SDL_RenderClear(&renderer_);
    }
}

void SdlCanvas::endLayer(const Layer& layer)
{
    if (layer.stencil && layer.stencil->texture) {
        auto corners = layer.stencil->corners;
        // The tint's alpha would scale the mask, so it must be full.
        for (auto& corner : corners)
            corner.color = engine::kWhite;
        const auto& mask = *layer.stencil->texture;
        // Multiplies the finished layer by the mask's alpha. This must happen while the layer is
        // still on top of the stack. Pixels outside the quad are not touched; the outline keeps
        // those out below.
        add({uploads_.of(mask).texture.get(), kCut, filterFor(corners, mask.pixelSize())}, corners, kQuad);
    }
    flush();

    auto ended = std::move(destinations_.back());
    destinations_.pop_back();
    aim();
    if (!ended.target)
        return;
    // The outline is cut to the clip because the target holds nothing valid beyond it.
    composite(ended, layer.stencil ? cutTo(outlineOf(*layer.stencil), ended.clip) : cornersOf(ended.clip),
              layer.alpha);
    // Comes last, since `composite` still reads the size of the target.
    targets_.giveBack(std::move(*ended.target));
}

Point SdlCanvas::placeOf(const Vertex& vertex) const
{
    return toOutput_.apply(Point{vertex.x, vertex.y});
}

Polygon SdlCanvas::outlineOf(const Stencil& stencil) const
{
    // A hair inside the corners. A pixel right on the edge might otherwise be missed by the
    // stencil's texture and still be copied.
    constexpr double kHair = 1.0 / 32;
    const auto& corners = stencil.corners;
    Polygon outline;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const auto corner = placeOf(corners[index]);
        const auto stepTowards = [&](std::size_t offset) {
            const auto neighbour = placeOf(corners[(index + offset) % corners.size()]);
            // Moves 1/32 of a pixel along a side. For a side shorter than a pixel it is 1/32 of
            // its length, so corners cannot pass each other, and two that coincide cause no
            // division by zero.
            return (neighbour - corner) * kHair / std::max(distance(corner, neighbour), 1.0);
        };
        // Of four corners, the neighbours are one step and three steps further on.
        outline.push_back(corner + stepTowards(1) + stepTowards(3));
    }
    return outline;
}

/// Where each pixel of the texture falls on one of the output, mirrored or not, smoothing would change
/// nothing. Without a graphics card it takes a third of the frame's time.
SDL_ScaleMode SdlCanvas::filterFor(std::span<const Vertex> vertices, engine::Size texels) const
{
    const auto same = [](double a, double b) { return std::abs(std::abs(a) - std::abs(b)) < 0.01; };
    const auto isWhole = [&](double number) { return same(number, std::round(number)); };
    const auto texelOf = [&](const Vertex& vertex) {
        return Point{vertex.u * texels.width, vertex.v * texels.height};
    };
    // Distances are compared without their signs, which lets mirrored pictures pass. 42 texels
    // across 42 whole pixels need no smoothing, but across 84 they do. A quarter turn swaps the
    // axes and fails.
    const bool aligned = std::ranges::all_of(vertices, [&](const Vertex& vertex) {
        const auto place = placeOf(vertex);
        const auto texel = texelOf(vertex);
        const auto across = place - placeOf(vertices.front());
        const auto texelsAcross = texel - texelOf(vertices.front());
        return isWhole(place.x) && isWhole(place.y) && isWhole(texel.x) && isWhole(texel.y) &&
               same(across.x, texelsAcross.x) && same(across.y, texelsAcross.y);
    });
    return aligned ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

/// Points the renderer at the topmost destination.
void SdlCanvas::aim()
{
    const auto& destination = destinations_.back();
    // The renderer then keeps its former target, which does no harm because `flush` draws nothing
    // until a later call aims again.
    if (destination.clip.isEmpty())
        return;
    const auto corner = destination.clip.topLeft() - destination.origin;
    const SDL_Rect clip{static_cast<int>(corner.x), static_cast<int>(corner.y),
                        static_cast<int>(destination.clip.width()),
                        static_cast<int>(destination.clip.height())};
    // The target comes first, because setting it changes the clip rectangle too.
    SDL_SetRenderTarget(&renderer_, destination.texture);
    SDL_RenderSetClipRect(&renderer_, &clip);
}

/// Draws the part of a finished layer that lies inside a convex outline.
void SdlCanvas::composite(const Destination& layer, const Polygon& outline, double alpha)
{
    // An alpha of 0.5 gives 128. `addVertex` premultiplies the tint to 128 in all four channels,
    // which fades colour and opacity alike.
    const engine::Color tint{255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
    use({layer.texture, kOver});
    for (const auto place : outline) {
        const auto inside = place - layer.origin;
        // Divided by the size of the target, not of the clip, because a borrowed target may be
        // larger.
        addVertex(place, tint, static_cast<float>(inside.x / layer.target->width),
                  static_cast<float>(inside.y / layer.target->height));
    }
    // A fan around the first corner, which suits any convex outline. Fewer than three corners give
    // no triangle. The indices start at 0, so the batch must be empty when this is called.
    for (int corner = 2; corner < std::ssize(outline); ++corner)
        indices_.insert(indices_.end(), {0, corner - 1, corner});
    flush();
}

void SdlCanvas::add(Brush brush, std::span<const Vertex> vertices, std::span<const int> indices)
{
    use(brush);
    // Read after `use`, which may have emptied the batch. If 4 vertices are waiting, a quad's
    // indices become 4, 5, 6, 4, 6, 7.
    const auto first = static_cast<int>(vertices_.size());
    for (const auto& vertex : vertices)
        addVertex(placeOf(vertex), vertex.color, vertex.u, vertex.v);
    for (const int index : indices)
        indices_.push_back(first + index);
}

void SdlCanvas::use(Brush brush)
{
    // `flush` draws with `brush_`, so the old batch has to go out before it is replaced.
    if (brush != brush_)
        flush();
    brush_ = brush;
}

void SdlCanvas::addVertex(Point place, engine::Color tint, float u, float v)
{
    const auto [x, y] = place - destinations_.back().origin;
    // Callers pass plain colours; this is where they are premultiplied, once.
    const auto [red, green, blue, alpha] = premultiplied(tint);
    // SDL drops a whole batch if one place lies outside the texture.
    vertices_.push_back({{static_cast<float>(x), static_cast<float>(y)},
                         {red, green, blue, alpha},
                         {std::clamp(u, 0.0F, 1.0F), std::clamp(v, 0.0F, 1.0F)}});
}

void SdlCanvas::applyBrush()
{
    if (!brush_.texture) {
        // Without a texture, SDL takes the blend mode of the renderer.
        SDL_SetRenderDrawBlendMode(&renderer_, brush_.blend);
        return;
    }
    SDL_SetTextureBlendMode(brush_.texture, brush_.blend);
    SDL_ScaleMode filter{};
    SDL_GetTextureScaleMode(brush_.texture, &filter);
    if (filter != brush_.filter) {
        // Unlike a blend mode, a filter takes effect at once, also for what SDL has only queued.
        SDL_RenderFlush(&renderer_);
        SDL_SetTextureScaleMode(brush_.texture, brush_.filter);
    }
}

void SdlCanvas::flush()
{
    // With an empty clip the renderer may still point at another destination, so the batch is
    // dropped. It is emptied in either case.
    if (!indices_.empty() && !destinations_.back().clip.isEmpty()) {
        applyBrush();
        SDL_RenderGeometry(&renderer_, brush_.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace desktop

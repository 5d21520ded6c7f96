/*
 * Gives the leaf shapes their bounds and painting, both taken from an outline centred on the
 * origin, and leaves the actual drawing to `Painter`.
 */
#include "engine/display/Shapes.h"

#include "engine/display/Painter.h"

namespace engine {

std::optional<Bounds> Shape::boundsUnder(const Transform& transform) const
{
    return transform.apply(outline());
}

Rect::Rect(Size size, Color color, double cornerRadius) : Shape{size, color}, cornerRadius_{cornerRadius} {}

Rect::Rect(const Bounds& area, Color color, double cornerRadius) : Rect{area.size(), color, cornerRadius}
{
    // The outline surrounds the origin, so the position has to be the centre of the area, not its
    // corner.
    setPosition(area.center());
}

void Rect::setStroke(double width, Color color)
{
    change(strokeWidth_, width);
    change(strokeColor_, color);
}

void Rect::paint(const Painter& painter) const
{
    painter.fillRect(outline(), fillColor(), cornerRadius_);
    // Drawn after the fill, so that the inner half of the line covers it. The default width of 0
    // draws nothing.
    painter.strokeRect(outline(), strokeColor_, cornerRadius_, strokeWidth_);
}

void Image::setPicture(const Picture& picture)
{
    change(picture_.texture, picture.texture);
    change(picture_.pixels, picture.pixels);
}

void Image::paint(const Painter& painter) const
{
    // The picture must have a texture by the time it is painted.
    painter.drawPicture(*picture_.texture, picture_.pixels, outline(), fillColor());
}

} // namespace engine

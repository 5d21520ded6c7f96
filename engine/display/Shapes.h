#pragma once

#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

/// A leaf of the display tree with a size of its own, centred on its origin.
class Shape : public DisplayObject {
public:
    [[nodiscard]] Size size() const override { return size_; }
    void setSize(Size size) override { change(size_, size); }

    /// A rectangle's colour, or a picture's tint.
    [[nodiscard]] Color fillColor() const { return fillColor_; }
    void setFillColor(Color color) { change(fillColor_, color); }

protected:
    Shape(Size size, Color fillColor) : size_{size}, fillColor_{fillColor} {}

    [[nodiscard]] Bounds outline() const { return Bounds::around({}, size_); }
    [[nodiscard]] std::optional<Bounds> boundsUnder(const Transform& transform) const override;

private:
    Size size_;
    Color fillColor_;
};

/// A filled rectangle, with round corners if it has a radius. It is touched whatever its colour,
/// so a transparent one makes a shield.
class Rect : public Shape {
public:
    explicit Rect(Size size, Color color = kWhite, double cornerRadius = 0);
    /// Covers an area of its parent.
    Rect(const Bounds& area, Color color, double cornerRadius = 0);

    /// A line along the edge, half inside and half outside.
    void setStroke(double width, Color color);

private:
    void paint(const Painter& painter) const override;

    double cornerRadius_;
    double strokeWidth_ = 0;
    Color strokeColor_;
};

/// A picture, stretched to a size in content units.
class Image : public Shape {
public:
    Image(Picture picture, Size size) : Shape{size, kWhite}, picture_{std::move(picture)} {}

    [[nodiscard]] const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

private:
    void paint(const Painter& painter) const override;

    Picture picture_;
};

} // namespace engine

#pragma once

#include "engine/core/Color.h"
#include "engine/display/Assets.h"
#include "engine/host/Graphics.h"

#include <optional>

namespace engine {

/// Draws on a canvas in one object's coordinates, with the alpha that it has inherited. What lies
/// outside the screen or the enclosing masks is skipped.
class Painter {
public:
    Painter(Canvas& canvas, const Transform& toPixels, const Bounds& clip, double alpha = 1)
        : canvas_{&canvas}, toPixels_{toPixels}, clip_{clip}, alpha_{alpha}
    {
    }

    /// The painter for a child that is placed by `transform`.
    [[nodiscard]] Painter nested(const Transform& transform, double alpha) const
    {
        return {*canvas_, toPixels_ * transform, clip_, alpha_ * alpha};
    }

    /// Whether nothing of the area would show.
    [[nodiscard]] bool isCulled(const Bounds& area) const;

    void fillRect(const Bounds& area, Color color, double cornerRadius = 0) const;
    void strokeRect(const Bounds& area, Color color, double cornerRadius, double width) const;
    void drawPicture(const Texture& texture, const Bounds& pixels, const Bounds& area, Color tint) const;

    /// A layer over `content` (in local coordinates), cut by `mask` if there is one. Nothing when
    /// none of it would show.
    [[nodiscard]] std::optional<Canvas::Layer> layerFor(const Bounds& content, double alpha, const Mask* mask,
                                                        const Transform& maskTransform) const;
    /// Returns the painter for the inside of the layer.
    [[nodiscard]] Painter begin(const Canvas::Layer& layer) const;
    void end(const Canvas::Layer& layer) const { canvas_->endLayer(layer); }

private:
    [[nodiscard]] Color faded(Color color) const;
    [[nodiscard]] double pixel() const;

    Canvas* canvas_;
    Transform toPixels_;
    Bounds clip_;
    double alpha_;
};

} // namespace engine

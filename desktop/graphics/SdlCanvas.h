#pragma once

#include "desktop/graphics/Gpu.h"
#include "engine/host/Graphics.h"

#include <SDL_render.h>

#include <optional>
#include <vector>

namespace desktop {

/// Draws with an SDL renderer, in premultiplied alpha. Triangles that follow one another with the
/// same texture go out as one batch. A layer is drawn in a texture of its own and then into the
/// picture below, unless it is a mere upright window, for which clipping is enough.
class SdlCanvas final : public engine::Canvas {
public:
    explicit SdlCanvas(SDL_Renderer& renderer) : renderer_{renderer}, uploads_{renderer}, targets_{renderer}
    {
    }

    void prepare(const std::vector<const engine::Texture*>& pictures) { uploads_.prepare(pictures); }
    /// Clears the output. `toOutput` scales and moves the screen into it, and does not turn it.
    void beginFrame(engine::Size screen, const engine::Transform& toOutput);
    void endFrame();

    void drawTriangles(std::span<const engine::Vertex> vertices, std::span<const int> indices) override;
    void drawPicture(const engine::Texture& texture, const engine::Bounds& pixels,
                     const engine::Transform& toScreen, engine::Color tint) override;
    void beginLayer(const Layer& layer) override;
    void endLayer(const Layer& layer) override;

private:
    /// Where triangles go: to the output, or to an open layer. Places are in pixels of the output.
    struct Destination {
        SDL_Texture* texture = nullptr;
        engine::Point origin; ///< Of that texture.
        engine::Bounds clip;  ///< In whole pixels.
        /// Absent when the texture is that of the destination below.
        std::optional<TargetPool::Target> target;
    };

    struct Brush {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_ScaleMode filter = SDL_ScaleModeNearest;

        friend bool operator==(Brush, Brush) = default;
    };

    [[nodiscard]] engine::Point placeOf(const engine::Vertex& vertex) const;
    [[nodiscard]] std::vector<engine::Point> outlineOf(const Stencil& stencil) const;
    [[nodiscard]] SDL_ScaleMode filterFor(std::span<const engine::Vertex> vertices,
                                          engine::Size texels) const;
    void aim();
    void composite(const Destination& layer, const std::vector<engine::Point>& outline, double alpha);

    void add(Brush brush, std::span<const engine::Vertex> vertices, std::span<const int> indices);
    void use(Brush brush);
    void addVertex(engine::Point place, engine::Color tint, float u, float v);
    void applyBrush();
    void flush();

    SDL_Renderer& renderer_;
    Uploads uploads_;
    TargetPool targets_;
    engine::Transform toOutput_;
    std::vector<Destination> destinations_;
    Brush brush_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace desktop

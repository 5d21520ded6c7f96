#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

/// One resolution in which the image files come.
struct ImageVariant {
    std::string suffix;      ///< Stands before the extension: "bg-ipad.png".
    double minimumScale = 1; ///< The least screen pixels per content unit for which it is chosen.
    double factor = 1;       ///< Its image pixels per content unit.
};

/// What a program asks of the screen. The content area is scaled uniformly to fit and is centred;
/// the rest of the screen shows as margins.
struct ContentSettings {
    /// Given upright. The area turns with the screen.
    double width = 320;
    double height = 480;
    int fps = 60;
    /// Besides the plain variant, which has no suffix.
    std::vector<ImageVariant> imageVariants;
};

/// Where the content area lies on the screen. Fixed at launch.
class Screen {
public:
    Screen(const ContentSettings& settings, Size pixels);

    [[nodiscard]] Size pixels() const { return pixels_; }
    /// Screen pixels per content unit.
    [[nodiscard]] double density() const { return density_; }
    /// The content area, whose top left corner is (0, 0).
    [[nodiscard]] Bounds content() const { return content_; }
    /// All of the screen in content units, margins included.
    [[nodiscard]] Bounds visible() const { return visible_; }

    [[nodiscard]] Transform contentToPixels() const;
    [[nodiscard]] Point toContent(Point pixel) const { return pixel / density_ + visible_.topLeft(); }

    /// The variants that suit this screen, the best first and the plain one last.
    [[nodiscard]] const std::vector<ImageVariant>& imageVariants() const { return imageVariants_; }
    /// The same for a picture shown `magnification` times larger than its content size, which
    /// needs that many more pixels: a backdrop stretched to cover a wide screen.
    [[nodiscard]] std::vector<ImageVariant> imageVariants(double magnification) const;

private:
    Size pixels_;
    Bounds content_;
    double density_;
    Bounds visible_;
    std::vector<ImageVariant> declaredVariants_;
    std::vector<ImageVariant> imageVariants_;
};

} // namespace engine

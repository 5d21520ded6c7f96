/*
 * Fits the content area into the screen and picks the image variants that suit its scale. The
 * constructor settles scale and margins once; imageVariants can be asked again for a magnified
 * picture.
 */
#include "engine/runtime/Screen.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

/// A screen this close to a variant's minimum scale still gets that variant.
constexpr double kScaleTolerance = 0.0001;

Size contentSize(const ContentSettings& settings, Size pixels)
{
    const bool landscape = pixels.width > pixels.height;
    return landscape ? Size{settings.height, settings.width} : Size{settings.width, settings.height};
}

} // namespace

Screen::Screen(const ContentSettings& settings, Size pixels)
    : pixels_{pixels},
      content_{Bounds::at({}, contentSize(settings, pixels))},
      density_{std::min(pixels.width / content_.width(), pixels.height / content_.height())},
      declaredVariants_{settings.imageVariants}
{
    // Multiplying before dividing keeps whole margins whole: 768 by 1024 pixels show exactly 360 units.
    const double width = std::max(content_.width(), pixels.width * content_.height() / pixels.height);
    const double height = std::max(content_.height(), pixels.height * content_.width() / pixels.width);
    // On that screen a 320 by 480 area grows to 360 by 480 about its centre (160, 240), so the
    // visible left edge is at -20.
    visible_ = Bounds::around(content_.center(), {width, height});

    imageVariants_ = imageVariants(1);
}

std::vector<ImageVariant> Screen::imageVariants(double magnification) const
{
    const double scale = density_ * magnification;
    std::vector<ImageVariant> suiting;
    // At a scale of 2.4, minimums of 1.5 and 2 suit and 3 does not; one below 1 is left out at any
    // scale.
    for (const auto& variant : declaredVariants_)
        if (variant.minimumScale >= 1 && variant.minimumScale <= scale + kScaleTolerance)
            suiting.push_back(variant);
    std::ranges::sort(suiting, std::greater{}, &ImageVariant::minimumScale);
    // A default variant has no suffix, so it stands for the plain file, the last resort.
    suiting.emplace_back();
    return suiting;
}

Transform Screen::contentToPixels() const
{
    return Transform::place({}, {density_, density_}, 0, visible_.topLeft());
}

} // namespace engine

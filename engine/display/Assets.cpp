#include "engine/display/Assets.h"

#include "engine/core/Error.h"

#include <string>
#include <utility>

namespace engine {

ImageSheet::ImageSheet(std::shared_ptr<const Texture> texture, std::vector<Bounds> frames)
    : texture_{std::move(texture)}, frames_{std::make_shared<const std::vector<Bounds>>(std::move(frames))}
{
}

Picture ImageSheet::frame(int number) const
{
    if (number < 1 || number > frameCount())
        throw Error{"The image sheet has no frame " + std::to_string(number)};
    return {texture_, (*frames_)[static_cast<std::size_t>(number - 1)]};
}

} // namespace engine

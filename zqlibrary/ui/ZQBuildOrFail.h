#pragma once

#include "engine/core/Error.h"
#include "zqlibrary/ui/ZQImageDescriptor.h"

#include <string>
#include <string_view>

namespace zq {

/// What `build` makes. If it fails or makes nothing, the program stops with `problem` and, on a
/// second line, the cause.
[[nodiscard]] inline std::unique_ptr<engine::DisplayObject> buildOrFail(const ZQImageBuilder& build,
                                                                        std::string_view problem)
{
    try {
        auto object = build();
        engine::require(object != nullptr, "the descriptor names no image");
        return object;
    } catch (const engine::Error& cause) {
        throw engine::Error{std::string{problem} + '\n' + cause.what()};
    }
}

} // namespace zq

#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// The descriptor of one sheet image in one variant: where its frames lie and what they are called.
struct ZQSheetInfo {
    /// In pixels of the image.
    struct Sheet {
        std::vector<engine::Bounds> frames;
        double sheetContentWidth = 0;
        double sheetContentHeight = 0;
    };

    /// Reads a descriptor file's JSON text. Nothing when that is not a sound descriptor.
    [[nodiscard]] static std::optional<ZQSheetInfo> parse(std::string_view text);

    [[nodiscard]] const Sheet& getSheet() const { return sheet; }
    /// Nothing for a name that the sheet lacks.
    [[nodiscard]] std::optional<int> getFrameIndex(std::string_view name) const;

    Sheet sheet;
    /// Frame numbers count from 1.
    std::map<std::string, int, std::less<>> frameIndex;
};

} // namespace zq

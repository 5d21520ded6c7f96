/*
 * Turns a sheet descriptor's JSON into frame bounds and a name index. Parsing is all or nothing:
 * one bad frame or one name with a bad number rejects the whole descriptor. The frames are read
 * first, because the names are checked against their count.
 */
#include "zqlibrary/foundation/ZQSheetInfo.h"

#include "engine/core/Json.h"
#include "zqlibrary/foundation/ZQTable.h"

#include <nlohmann/json.hpp>

namespace zq {

namespace {

std::optional<engine::Bounds> parseFrame(const nlohmann::json& frame)
{
    const auto x = table::valueAt<double>(frame, "x");
    const auto y = table::valueAt<double>(frame, "y");
    const auto width = table::valueAt<double>(frame, "width");
    const auto height = table::valueAt<double>(frame, "height");
    // An empty optional compares less than any number, so the last two tests reject a missing size
    // as well as one of 0 or less.
    if (!x || !y || !(width > 0) || !(height > 0))
        return std::nullopt;
    return engine::Bounds::at({*x, *y}, {*width, *height});
}

} // namespace

std::optional<ZQSheetInfo> ZQSheetInfo::parse(std::string_view text)
{
    // Unreadable text becomes null. Each lookup in null gives null again, so a single check after
    // the lookups covers bad text and missing parts alike.
    const auto document = engine::parseJson(text).value_or(nullptr);
    const auto& sheet = table::at(document, "sheet");
    const auto& frames = table::at(sheet, "frames");
    const auto& names = table::at(document, "frameIndex");
    const auto width = table::valueAt<double>(sheet, "sheetContentWidth");
    const auto height = table::valueAt<double>(sheet, "sheetContentHeight");
    if (!frames.is_array() || !names.is_object() || !width || !height)
        return std::nullopt;

    ZQSheetInfo info{.sheet = {.sheetContentWidth = *width, .sheetContentHeight = *height}};
    for (const auto& entry : frames) {
        const auto frame = parseFrame(entry);
        if (!frame)
            return std::nullopt;
        info.sheet.frames.push_back(*frame);
    }
    for (const auto& [name, entry] : names.items()) {
        // A missing or fractional number becomes 0, which the range check refuses. With three
        // frames, 1 to 3 pass.
        const int number = table::as<int>(entry).value_or(0);
        if (number < 1 || number > std::ssize(info.sheet.frames))
            return std::nullopt;
        info.frameIndex.emplace(name, number);
    }
    return info;
}

std::optional<int> ZQSheetInfo::getFrameIndex(std::string_view name) const
{
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional{found->second};
}

} // namespace zq

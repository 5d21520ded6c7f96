#pragma once

#include "zqlibrary/economy/ZQAchievement.h"

#include <nlohmann/json_fwd.hpp>

/// An achievement as it stands in the achievements file.
namespace zq {

/// Lays the saved values over the achievement. Those of the wrong kind count as missing, and make
/// the result false.
[[nodiscard]] bool readAchievement(const nlohmann::json& record, ZQAchievement& achievement);
/// Lays the achievement over the record, whose other keys stay.
void writeAchievement(const ZQAchievement& achievement, nlohmann::json& record);

} // namespace zq

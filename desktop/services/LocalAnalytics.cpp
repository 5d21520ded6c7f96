/*
 * Writes event names to a log and keeps its length in size_, so that the file is read only on
 * construction and when it is trimmed.
 */
#include "desktop/services/LocalAnalytics.h"

#include <algorithm>
#include <string>

namespace desktop {

namespace {

constexpr std::size_t kMaxNameLength = 255;

} // namespace

LocalAnalytics::LocalAnalytics(engine::Files& files)
    : files_{files}, size_{files.read({kFileName}).value_or("").size()}
{
}

void LocalAnalytics::logEvent(std::string_view name)
{
    std::string line{name.substr(0, kMaxNameLength)};
    std::ranges::replace(line, '\n', ' ');
    line += '\n';

    const auto fits = [&] { return size_ + line.size() <= kMaxSize; };
    if (!fits())
        dropOlderHalf();
    // An event that cannot be written is not worth troubling the player for.
    if (fits() && !files_.append({kFileName}, line))
        size_ += line.size();
}

void LocalAnalytics::dropOlderHalf()
{
    auto log = files_.read({kFileName}).value_or("");
    // The search starts half of kMaxSize from the end, or at the start of a shorter log. Cutting
    // after the line break found there leaves whole lines; with none, everything goes.
    const auto lineEnd = log.find('\n', log.size() - std::min(log.size(), kMaxSize / 2));
    log.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
    if (!files_.replace({kFileName}, log))
        size_ = log.size();
}

} // namespace desktop

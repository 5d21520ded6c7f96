/*
 * Stacks rows and category headers down one column when constructed, then tells where headers
 * stand for a scroll position. `height` serves as the cursor: each row or header starts at its
 * present value and moves it on. So `headers` lies in rising `yInit`, which `headerAt` needs for
 * its binary search.
 */
#include "zqlibrary/extras/ZQTableLayout.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zq {

ZQTableLayout::ZQTableLayout(int records, double rowHeight, const std::function<std::string(int)>& categoryOf,
                             const std::vector<std::string>& order)
    : rowSize{rowHeight}
{
    engine::require(rowSize > 0, "ERROR : ZQTableView : newList - rowSize must be positive");
    const auto addRow = [this](int record) {
        rows.push_back({record, std::exchange(height, height + rowSize)});
    };

    if (!categoryOf) {
        for (int record = 1; record <= records; ++record)
            addRow(record);
        return;
    }

    std::vector<std::string> categories;
    std::map<std::string, std::vector<int>> members;
    const auto membersOf = [&](const std::string& category) -> std::vector<int>& {
        const auto [entry, isNew] = members.try_emplace(category);
        if (isNew)
            categories.push_back(category);
        return entry->second;
    };
    // A category listed in `order` gets a header even with no records, and a repeated name adds
    // nothing.
    std::ranges::for_each(order, membersOf);
    for (int record = 1; record <= records; ++record)
        membersOf(categoryOf(record)).push_back(record);

    for (const auto& category : categories) {
        headers.push_back({category, std::exchange(height, height + kHeaderSize)});
        std::ranges::for_each(members[category], addRow);
    }
}

double ZQTableLayout::headerY(std::size_t index, double viewTop) const
{
    const double end = index + 1 < headers.size() ? headers[index + 1].yInit : height;
    // With rows of 60 and headers at 0 and 144, a view top of 130 gives min(130, 144 - 24) = 120,
    // so the first header is already pushed 10 beyond the top.
    return std::min(std::max(headers[index].yInit, viewTop), end - kHeaderSize);
}

std::size_t ZQTableLayout::headerAt(double viewTop) const
{
    // Without headers the result is still 0, so a caller has to check it against `headers.size()`.
    const auto passed = std::ranges::upper_bound(headers, viewTop, {}, &Header::yInit) - headers.begin();
    return passed > 0 ? static_cast<std::size_t>(passed - 1) : 0;
}

} // namespace zq

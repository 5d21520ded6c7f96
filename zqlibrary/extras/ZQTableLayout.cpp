#include "zqlibrary/extras/ZQTableLayout.h"

#include "engine/core/Error.h"

#include <map>
#include <utility>

namespace zq {

ZQTableLayout::ZQTableLayout(int records, double rowHeight, const std::function<std::string(int)>& categoryOf,
                             std::vector<std::string> order)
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

    std::map<std::string, std::vector<int>> members;
    for (int record = 1; record <= records; ++record) {
        const auto [entry, isNew] = members.try_emplace(categoryOf(record));
        entry->second.push_back(record);
        if (isNew && !in_table(entry->first, order))
            order.push_back(entry->first);
    }
    for (const auto& category : order) {
        headers.push_back({category, std::exchange(height, height + kHeaderSize)});
        // Taking the records out keeps a category that is listed twice from showing them twice.
        std::ranges::for_each(std::exchange(members[category], {}), addRow);
    }
}

double ZQTableLayout::headerY(std::size_t index, double viewTop) const
{
    const double end = index + 1 < headers.size() ? headers[index + 1].yInit : height;
    return std::min(std::max(headers[index].yInit, viewTop), end - kHeaderSize);
}

std::size_t ZQTableLayout::headerAt(double viewTop) const
{
    const auto passed = std::ranges::upper_bound(headers, viewTop, {}, &Header::yInit) - headers.begin();
    return passed > 0 ? static_cast<std::size_t>(passed - 1) : 0;
}

} // namespace zq

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zq {

/// Where the rows and the headers of a `ZQTableView` lie, from top to bottom. Records are known by
/// their numbers, counted from 1.
struct ZQTableLayout {
    static constexpr double kHeaderSize = 24;

    struct Row {
        int record;
        double yInit;
    };
    struct Header {
        std::string category;
        double yInit;
    };

    /// With `categoryOf`, each category gets a header and then its records. The categories in
    /// `order` come first, and the others as they turn up.
    ZQTableLayout(int records, double rowHeight, const std::function<std::string(int)>& categoryOf,
                  const std::vector<std::string>& order);

    /// Where a header stands while the view's top is at `viewTop`: at rest until the list has
    /// scrolled past it, then held at the top until the next header pushes it away.
    [[nodiscard]] double headerY(std::size_t index, double viewTop) const;
    /// The index of the header that is held at the top, or else of the first.
    [[nodiscard]] std::size_t headerAt(double viewTop) const;

    double rowSize;
    double height = 0;
    std::vector<Row> rows;
    std::vector<Header> headers;
};

} // namespace zq

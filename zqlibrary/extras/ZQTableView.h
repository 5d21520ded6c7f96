#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/extras/ZQTableLayout.h"
#include "zqlibrary/extras/ZQTableRow.h"
#include "zqlibrary/foundation/ZQTransition.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace zq {

/// What a table view shows.
template <typename Record = std::string>
struct ZQTableData {
    std::vector<Record> data;
    /// Builds a row's content. Records that are texts may do without, and are shown as they are.
    std::function<ZQTableRow::Content(const Record&)> callback;
    /// Gives a record's category, as `&Pupil::form` does. With it the list has headers.
    std::function<std::string(const Record&)> cat;
    /// The categories that come first, in this order.
    std::vector<std::string> order;
};

/// Makes long vertical lists of which only a screenful of row views exists. A list follows the
/// finger, glides on after it and eases back from beyond its ends; a held row looks pressed, and a
/// tap on one calls `onRelease`.
///
/// The module serves one list at a time: dragging any of its rows scrolls the list that was made
/// last. It must outlive the use of its lists.
///
///     group.insert(tableView.newList(ZQTableData<>{.data = names},
///                                    {.row = {.default_ = "row.png", .onRelease = choose}}));
class ZQTableView {
public:
    struct Options {
        ZQTableRow::Options row;
        /// The margins of the content area above and below the view. Rows are not clipped there,
        /// for these are the places of the caller's bars.
        double top = 20;
        double bottom = 48;
        double rowSize = 60;
    };
    class List;

    ZQTableView(engine::Engine& engine, ZQTransition& transition) : engine_{engine}, transition_{transition}
    {
    }
    ZQTableView(const ZQTableView&) = delete;
    ZQTableView& operator=(const ZQTableView&) = delete;

    /// Makes a list, placed at y = `top`, which becomes the current one.
    template <typename Record>
    [[nodiscard]] std::unique_ptr<List> newList(ZQTableData<Record> table, const Options& options);

    /// Makes a single row view that answers touches like those of a list.
    [[nodiscard]] std::unique_ptr<ZQTableRow> newListItem(const ZQTableRow::Options& options, int id,
                                                          ZQTableRow::Content content);
    /// The default content of a row.
    [[nodiscard]] ZQTableRow::Content newLabel(const std::string& text) const;

    /// Whether some element of the list equals the value.
    template <typename Value>
    [[nodiscard]] static bool in_table(const Value& value, const std::vector<Value>& list)
    {
        return std::ranges::find(list, value) != list.end();
    }

private:
    using ContentOf = std::function<ZQTableRow::Content(int record)>;

    /// The finger that holds a row.
    struct Hold {
        engine::Weak<ZQTableRow> row;
        engine::TouchId finger = 0;
        double prevPos = 0;
        engine::Subscription marking;
    };

    [[nodiscard]] std::unique_ptr<List> newList(ZQTableLayout layout, ContentOf contentOf,
                                                const Options& options);
    bool newListItemHandler(ZQTableRow& row, const engine::TouchEvent& touch);
    void press(ZQTableRow& row, const engine::TouchEvent& touch);
    void drag(ZQTableRow& row, const engine::TouchEvent& touch);
    bool release(ZQTableRow& row, const engine::TouchEvent& touch);
    void showHighlight(ZQTableRow& row);
    void dropHighlight(ZQTableRow& row) const;

    engine::Engine& engine_;
    ZQTransition& transition_;
    engine::Weak<List> current_;
    Hold hold_;
    engine::Weak<ZQTableRow> marked_;
    bool keepsSelection_ = false;
};

/// One list of a `ZQTableView`. As it scrolls, the row view that leaves at one end comes back at
/// the other with new content.
class ZQTableView::List final : public engine::Group {
public:
    List(ZQTableView& module, ZQTableLayout layout, ContentOf contentOf, const Options& options);

    [[nodiscard]] double viewSize() const { return viewSize_; }
    /// The number of row views: what fits the view and two more.
    [[nodiscard]] std::size_t numRender() const { return views_.size(); }
    [[nodiscard]] const ZQTableLayout& itemData() const { return layout_; }
    /// The group of the row views, or null after `cleanUp`.
    [[nodiscard]] engine::Group* listItems() const { return listItems_.get(); }
    /// 0 at the list's top, and negative further down.
    [[nodiscard]] double offset() const { return listItems_ ? listItems_->y() : 0; }
    /// The target last given to `scrollTo`.
    [[nodiscard]] double yVal() const { return yVal_; }

    /// Eases to an offset, or to the end that is nearest to it.
    void scrollTo(double y = 0, engine::Milliseconds time = kEaseTime);
    /// From now on the marked row keeps its pressed look, in this and every later list of the module.
    void enableSelected() { module_.keepsSelection_ = true; }
    /// Stops the list and empties it.
    void cleanUp();

private:
    friend class ZQTableView;

    static constexpr engine::Milliseconds kEaseTime{400};

    void onRemoved() override { stop(); }

    void hold();
    void dragBy(double step);
    void letGo(engine::Milliseconds time);
    void stop();
    void trackVelocity(engine::Milliseconds time);
    void scrollList(engine::Milliseconds duration);
    void easeTo(double target, engine::Milliseconds time);
    [[nodiscard]] double endOffset() const;

    void createRender(ZQTableRow::Options options);
    void updateRender();
    void moveCat();
    ZQTableRow& renderHeader(std::size_t slot, std::size_t index);
    [[nodiscard]] bool rendersLastRow() const { return first_ + views_.size() == layout_.rows.size(); }

    ZQTableView& module_;
    ZQTableLayout layout_;
    ContentOf contentOf_;
    double top_;
    double bottom_;
    double viewSize_;
    double headerWidth_;
    double yVal_ = 0;

    engine::Weak<engine::Group> listItems_;
    /// The layout's row `i` is always shown by view `i % numRender()`. `first_` is the topmost one shown.
    std::vector<ZQTableRow*> views_;
    std::size_t first_ = 0;
    /// As many header views as were ever in sight together.
    std::vector<ZQTableRow*> headerViews_;

    double velocity_ = 0; ///< In units per millisecond.
    /// The last sample of the tracking, which carries over from one drag to the next.
    engine::Milliseconds trackedTime_{};
    double trackedOffset_ = 0;
    /// What runs every frame: tracking while held, then gliding, then following the tween.
    engine::Subscription step_;
    engine::Tween tween_;
};

template <typename Record>
std::unique_ptr<ZQTableView::List> ZQTableView::newList(ZQTableData<Record> table, const Options& options)
{
    if constexpr (std::convertible_to<Record, std::string>)
        if (!table.callback)
            table.callback = [this](const Record& record) { return newLabel(record); };

    std::function<std::string(int)> categoryOf;
    if (table.cat)
        categoryOf = [&table](int record) { return table.cat(table.data[record - 1]); };
    ZQTableLayout layout{static_cast<int>(table.data.size()), options.rowSize, categoryOf, table.order};

    auto contentOf = [table = std::move(table)](int record) {
        return table.callback(table.data[record - 1]);
    };
    return newList(std::move(layout), std::move(contentOf), options);
}

} // namespace zq

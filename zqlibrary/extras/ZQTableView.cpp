/*
 * Scrolls a long list with a small ring of reused row views and reacts to the finger on them.
 * Touches reach `newListItemHandler`, which keeps the holding finger in `hold_` and passes press,
 * drag and release on to `current_` as `hold`, `dragBy` and `letGo`. In the list, `step_` is the
 * single job per frame: tracking, gliding or following a tween, each replacing the one before.
 * Whatever moves `listItems_` must then call `updateRender`, which gives row views new records and
 * has `moveCat` place the headers.
 */
#include "zqlibrary/extras/ZQTableView.h"

#include "engine/Engine.h"
#include "engine/display/Text.h"
#include "zqlibrary/foundation/ZQEasing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zq {

using engine::FrameEvent;
using engine::Milliseconds;
using engine::TouchEvent;
using namespace std::chrono_literals;

namespace {

constexpr Milliseconds kHighlightDelay = 100ms;
constexpr double kTapTravel = 10;
constexpr double kFriction = 0.9;   // Of the glide's velocity, what is left after a frame.
constexpr double kGlideStop = 0.01; // In units per millisecond.

constexpr double kLabelIndent = 20;
constexpr double kLabelY = 24;
constexpr double kLabelFontSize = 16;
constexpr double kHeaderFontSize = 14;
constexpr engine::Color kHeaderColor{90, 98, 110};

/// A white, bold text that starts at the indent.
ZQTableRow::Content newIndentedText(const engine::Resources& resources, const std::string& text, double size,
                                    double y)
{
    auto label = std::make_unique<engine::Text>(text, resources.font(engine::kSystemFontBold, size));
    label->setPosition({std::floor(label->width() / 2) + kLabelIndent, y});
    return label;
}

} // namespace

std::unique_ptr<ZQTableView::List> ZQTableView::newList(ZQTableLayout layout, ContentOf contentOf,
                                                        const Options& options)
{
    auto list = std::make_unique<List>(*this, std::move(layout), std::move(contentOf), options);
    // The list that a finger holds now would never hear of its end.
    if (current_ && hold_.row)
        current_->letGo(engine_.timers.now());
    current_ = *list;
    return list;
}

std::unique_ptr<ZQTableRow> ZQTableView::newListItem(const ZQTableRow::Options& options, int id,
                                                     ZQTableRow::Content content)
{
    auto row = std::make_unique<ZQTableRow>(engine_.resources, options, id, std::move(content));
    row->events().listen<TouchEvent>(
        [this, &view = *row](const TouchEvent& touch) { return newListItemHandler(view, touch); });
    return row;
}

ZQTableRow::Content ZQTableView::newLabel(const std::string& text) const
{
    return newIndentedText(engine_.resources, text, kLabelFontSize, kLabelY);
}

// Touches.

bool ZQTableView::newListItemHandler(ZQTableRow& row, const TouchEvent& touch)
{
    // A further finger takes the list over, and the one before it is heard no more.
    if (touch.phase == TouchEvent::Phase::began)
        press(row, touch);
    else if (hold_.row.get() != &row || hold_.finger != touch.id)
        return true;
    else if (touch.isOver())
        return release(row, touch);
    else
        drag(row, touch);
    return true;
}

void ZQTableView::press(ZQTableRow& row, const TouchEvent& touch)
{
    // The finger before may have marked another row, and its release will no longer be heard.
    if (hold_.row)
        dropHighlight(*hold_.row);
    row.captureTouch(touch.id);
    // Replacing the whole struct also cancels a highlight still pending from the finger before.
    // `prevPos` starts at the press, so the first drag measures from there.
    hold_ = {.row = row, .finger = touch.id, .prevPos = touch.position.y};
    if (current_)
        current_->hold();

    if (!row.hasPressedImage())
        return;
    // The highlight waits for the first frame more than 100 ms after the press. A drag or release
    // before that cancels the wait, so a quick scroll does not mark the row.
    hold_.marking =
        engine_.bus.subscribe<FrameEvent>([this, pressTime = touch.time](const FrameEvent& frame) {
            if (hold_.row && frame.time - pressTime <= kHighlightDelay + engine::kTimeTolerance)
                return;
            hold_.marking.reset();
            if (hold_.row)
                showHighlight(*hold_.row);
        });
}

void ZQTableView::drag(ZQTableRow& row, const TouchEvent& touch)
{
    hold_.marking.reset();
    dropHighlight(row);
    const double delta = touch.position.y - std::exchange(hold_.prevPos, touch.position.y);
    if (current_)
        current_->dragBy(delta);
}

bool ZQTableView::release(ZQTableRow& row, const TouchEvent& touch)
{
    // Cleared before `onRelease` runs, since that may make a new list, and `newList` would take
    // the row for still held and let go of the old list again.
    hold_ = {};
    if (current_)
        current_->letGo(touch.time);

    // A cancelled touch, as at a suspend, is no tap however still the finger was.
    bool consumed = true;
    if (touch.phase == TouchEvent::Phase::ended && row.onRelease() &&
        row.contentBounds().contains(touch.position) && std::abs(touch.travel().y) < kTapTravel) {
        // Under a kept selection, a tap too short for the highlight delay must still move the mark
        // here from the earlier row.
        if (marked_)
            showHighlight(row);
        consumed = row.onRelease()(touch, row);
    }
    dropHighlight(row);
    return consumed;
}

void ZQTableView::showHighlight(ZQTableRow& row)
{
    // The marked view may show another item by now. This still clears the item number it keeps, so
    // the old mark does not return on scrolling back.
    if (marked_)
        marked_->setPressed(false);
    row.setPressed(true);
    marked_ = row;
}

void ZQTableView::dropHighlight(ZQTableRow& row) const
{
    if (!keepsSelection_)
        row.setPressed(false);
}

// The list.

ZQTableView::List::List(ZQTableView& module, ZQTableLayout layout, ContentOf contentOf,
                        const Options& options)
    : module_{module},
      layout_{std::move(layout)},
      contentOf_{std::move(contentOf)},
      top_{options.top},
      bottom_{options.bottom},
      viewSize_{std::max(0.0, module.engine_.screen.content().height() - top_ - bottom_)},
      headerWidth_{options.row.offsetX +
                   options.row.bgWidth.value_or(module.engine_.screen.content().width())},
      listItems_{add<engine::Group>()}
{
    // `listItems_` is already the first child, so the header views that `moveCat` inserts later
    // lie above the rows.
    setY(top_);
    createRender(options.row);
    moveCat();
}

void ZQTableView::List::scrollTo(double y, Milliseconds time)
{
    // `yVal_` keeps the request as given, while the motion goes to the clamped value: with 600 of
    // content in a view of 400, -500 eases to -200.
    yVal_ = y;
    easeTo(std::clamp(y, endOffset(), 0.0), time);
}

void ZQTableView::List::cleanUp()
{
    // Stopped first, so no frame callback is left to move the rows. The null `listItems_` then
    // makes later calls to `dragBy` and `letGo` do nothing.
    stop();
    removeChildren();
}

// Its motion.

void ZQTableView::List::hold()
{
    stop();
    if (listItems_)
        step_ = module_.engine_.bus.subscribe<FrameEvent>(
            [this](const FrameEvent& frame) { trackVelocity(frame.time); });
}

void ZQTableView::List::dragBy(double step)
{
    if (!listItems_)
        return;
    const bool resists = (first_ == 0 && offset() > top_) || (rendersLastRow() && offset() < bottom_);
    listItems_->setY(offset() + (resists ? step / 2 : step));
    updateRender();
}

void ZQTableView::List::letGo(Milliseconds time)
{
    // A `scrollTo` that came while the list was held runs on.
    if (!listItems_ || tween_.isRunning())
        return;
    // This replaces the tracking but must not go through `stop`, which would zero the velocity
    // that the glide starts with. `time` moves on with each frame, so the first step is measured
    // from the release.
    step_ = module_.engine_.bus.subscribe<FrameEvent>([this, time](const FrameEvent& frame) mutable {
        scrollList(frame.time - std::exchange(time, frame.time));
    });
}

void ZQTableView::List::stop()
{
    velocity_ = 0;
    step_.reset();
    tween_.cancel();
}

void ZQTableView::List::trackVelocity(Milliseconds time)
{
    // Two samples at the same time would divide by zero below.
    if (time - trackedTime_ <= engine::kTimeTolerance)
        return;
    velocity_ = (offset() - trackedOffset_) / (time - trackedTime_).count();
    trackedOffset_ = offset();
    trackedTime_ = time;
}

void ZQTableView::List::scrollList(Milliseconds duration)
{
    if (!listItems_) {
        stop();
        return;
    }
    // There is no return here: a list that comes to rest beyond an end still has to reach the
    // checks below and be eased back.
    if (std::abs(velocity_) < kGlideStop)
        stop();
    velocity_ *= kFriction;
    // At 1 unit per millisecond and an offset of -100, a frame of 16 ms leaves a velocity of 0.9,
    // moves 14.4 and rounds -85.6 down to -86.
    listItems_->setY(std::floor(offset() + velocity_ * duration.count()));
    updateRender();

    // A list that fills its view may rest up to half a row beyond its end.
    const double lowest = layout_.height > viewSize_ ? viewSize_ - layout_.height - layout_.rowSize / 2 : 0;
    // For 600 of content, a view of 400 and rows of 60, `lowest` is -230: a rest at -220 stays,
    // while -231 eases to -200.
    if (offset() > 0)
        easeTo(0, kEaseTime);
    else if (offset() < lowest)
        easeTo(endOffset(), kEaseTime);
}

void ZQTableView::List::easeTo(double target, Milliseconds time)
{
    stop();
    if (!listItems_)
        return;
    tween_ =
        module_.transition_.animateTo(*listItems_, {.y = target}, {.time = time, .easing = easing::outQuad});
    // Subscribed after the tween, this sees the offset of the same frame.
    step_ = module_.engine_.bus.subscribe<FrameEvent>([this](const FrameEvent&) {
        if (!tween_.isRunning())
            step_.reset();
        updateRender();
    });
}

/// The offset that puts the last row's bottom on the view's.
double ZQTableView::List::endOffset() const
{
    // Never above 0, so a list shorter than its view stays at the top, and the range that
    // `scrollTo` clamps to is valid.
    return std::min(0.0, std::ceil(viewSize_ - layout_.height));
}

// Its views.

void ZQTableView::List::createRender(ZQTableRow::Options options)
{
    if (options.default_.empty() && options.over.empty()) {
        options.bgWidth = options.bgWidth.value_or(module_.engine_.screen.content().width());
        options.bgHeight = options.bgHeight.value_or(layout_.rowSize);
    }
    // For a view of 400 and rows of 60 this is 7 + 2 = 9. The loop ends sooner for a shorter list.
    const auto enough = static_cast<std::size_t>(std::ceil(viewSize_ / layout_.rowSize)) + 2;
    for (std::size_t index = 0; index < std::min(enough, layout_.rows.size()); ++index) {
        const auto [record, y] = layout_.rows[index];
        views_.push_back(
            &listItems_->insert(module_.newListItem(options, record, contentOf_(record)), {0, y}));
    }
}

void ZQTableView::List::updateRender()
{
    const auto& rows = layout_.rows;
    const std::size_t count = views_.size();
    const std::size_t before = first_;
    // Moves on once the last view but one ends above the view's bottom. With 9 views of 60, no
    // headers, a view of 400 and an offset of -90, row index 7 ends at 480 < 490, so `first_`
    // becomes 1. Fewer views than rows means at least two views, so `count - 2` cannot wrap.
    while (!rendersLastRow() && rows[first_ + count - 2].yInit + layout_.rowSize < viewSize_ - offset())
        ++first_;
    if (first_ == before)
        while (first_ > 0 && rows[first_].yInit > -offset())
            --first_;

    // However far the list has jumped, no view is rebuilt more than once. The callback that builds
    // the content may remove the list.
    for (std::size_t index = first_; first_ != before && index < first_ + count && listItems_; ++index) {
        const auto [record, y] = rows[index];
        // With 9 views, row index 9 reuses view 9 % 9 = 0, while rows that stay in sight keep
        // their view and content.
        ZQTableRow& view = *views_[index % count];
        view.toFront();
        if (view.itemId() != record) {
            view.render(record, contentOf_(record));
            view.setY(y);
        }
    }
    moveCat();
}

void ZQTableView::List::moveCat()
{
    if (!listItems_)
        return;
    const auto& headers = layout_.headers;
    const double viewTop = -offset();

    // Header views are hidden rather than removed, since a finger may be dragging the list by one.
    for (ZQTableRow* view : headerViews_)
        view->setVisible(false);

    const std::size_t first = layout_.headerAt(viewTop);
    for (auto index = first; index < headers.size() && headers[index].yInit < viewTop + viewSize_; ++index) {
        ZQTableRow& view = renderHeader(index - first, index);
        // Header views are children of the list and not of `listItems_`, so the scroll position
        // must be taken out of theirs.
        view.setY(layout_.headerY(index, viewTop) - viewTop);
        view.setVisible(true);
    }
}

/// Has the header view in a slot, which may be the next new one, show a header of the layout.
ZQTableRow& ZQTableView::List::renderHeader(std::size_t slot, std::size_t index)
{
    constexpr double kSize = ZQTableLayout::kHeaderSize;
    const int id = static_cast<int>(index) + 1;
    const auto newTitle = [&] {
        return newIndentedText(module_.engine_.resources, layout_.headers[index].category, kHeaderFontSize,
                               kSize / 2);
    };

    // `moveCat` fills the slots upwards from 0, so a missing slot is the next one to append.
    if (slot == headerViews_.size()) {
        const ZQTableRow::Options band{
            .bgWidth = headerWidth_, .bgHeight = kSize, .backgroundColor = kHeaderColor};
        headerViews_.push_back(&insert(module_.newListItem(band, id, newTitle())));
    } else if (headerViews_[slot]->itemId() != id) {
        headerViews_[slot]->render(id, newTitle());
    }
    return *headerViews_[slot];
}

} // namespace zq

// The factory's scroll views and carousels.

#include "zqlibrary/ui/ZQStyle.h"

namespace zq {

std::unique_ptr<engine::ScrollView> ZQStyle::newScrollView(const ZQScrollViewOptions& options) const
{
    const auto& style = resolve(options.style, config_.scrollView,
                                "ERROR : ZQStyle : newScrollView - Trying to apply a nil style");
    // Each edge falls back on its own: with only `top` given, the view still starts at the
    // screen's left edge.
    const engine::Point topLeft{options.left.value_or(screen_.screenLeft),
                                options.top.value_or(screen_.screenTop)};
    // The size does not take the corner into account. With `top` 100 units below the screen's top
    // and no height, the frame is still a full screen high and so reaches 100 units past the
    // bottom.
    return std::make_unique<engine::ScrollView>(
        bus_, engine::ScrollView::Options{
                  .frame = engine::Bounds::at(topLeft, sizeOrScreen(options.width, options.height)),
                  .scrollSize = options.scrollSize,
                  .mask = maskFrom(style.maskFile),
                  .hideBackground = style.hideBackground,
                  .bgColor = style.bgColor,
              });
}

std::unique_ptr<ZQScrollList> ZQStyle::newTableView(const ZQTableViewOptions& options) const
{
    const auto& style = resolve(options.style, config_.tableView,
                                "ERROR : ZQStyle : newTableView - Trying to apply a nil style");
    // Picks the pair that matches the direction of scrolling: left and right for a row, top and
    // bottom for a column. The other pair has no effect, and the gap below is chosen in the same
    // way.
    const auto borders = along<ZQScrollList::Borders>(
        style.orientation, {style.leftBorder, style.rightBorder}, {style.topBorder, style.bottomBorder});
    // The borders are passed on whether or not the list is in free mode, and so is the initial
    // focus; `disableFocus` only sets the mode.
    return std::make_unique<ZQScrollList>(bus_, motion_.transition, style.orientation,
                                          ZQScrollList::Options{
                                              .numItems = options.numItems,
                                              .itemCallback = options.itemCallback,
                                              .mask = maskFrom(style.mask),
                                              .center = options.position.value_or(screen_.center()),
                                              .gap = along(style.orientation, style.xOffset, style.yOffset),
                                              .initialFocus = options.initialFocus,
                                              .borders = borders,
                                              .freeMode = options.disableFocus,
                                          });
}

// Returns a copy, so the caller may keep it after the style it passed in is gone, or change it
// without touching the configuration. The fields are still style numbers, to be handed to the
// other factory methods.
ZQCellStyle ZQStyle::getCellStyle(const ZQStyleRef<ZQCellStyle>& style) const
{
    return resolve(style, config_.cell, "ERROR : ZQStyle : getCellStyle - Trying to apply a nil style");
}

} // namespace zq

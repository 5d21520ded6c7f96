// The factory's headers, holders, level bars and page markers.

#include "engine/runtime/Resources.h"
#include "zqlibrary/ui/ZQStyle.h"

namespace zq {

using engine::Point;

std::unique_ptr<ZQHeader> ZQStyle::newHeader(const ZQHeaderOptions& options) const
{
    // Unlike the other options used here, a header's style defaults to an empty record and not to
    // number 1, so the caller has to name one.
    const auto& style =
        resolve(options.style, config_.header, "ERROR : ZQStyle : newHeader - Trying to apply a nil style");
    auto bar =
        newRequiredImage(style.image, "ERROR : ZQStyle : newHeader - Cant find header background image");
    // The title gets the style's offsets, which count from the bar's centre. The caller's position
    // is applied further down, to the header as a whole, so the two must not be mixed.
    auto title =
        newText({.style = style.text, .label = options.label, .position = {style.xOffset, style.yOffset}});

    auto header = std::make_unique<ZQHeader>(std::move(bar), std::move(title));
    header->setPosition(options.position.value_or(Point{screen_.centerX, screen_.screenTop}));
    return header;
}

std::unique_ptr<ZQHolder> ZQStyle::newHolder(const ZQHolderOptions& options) const
{
    const auto& style =
        resolve(options.style, config_.holder, "ERROR : ZQStyle : newHolder - Trying to apply a nil style");
    // The plate is required, so a style whose image cannot be built ends here, before any text is
    // made for it.
    auto plate = newRequiredImage(style.image, "ERROR : ZQStyle : newHolder - Cant find holder background");
    auto value =
        newText({.style = style.text, .label = options.label, .position = {style.xOffset, style.yOffset}});

    // The holder takes over both parts, and `plate` and `value` are empty afterwards. The
    // reference point and the fit come from the style alone, so a caller who needs another fit
    // passes a style record of its own.
    auto holder =
        std::make_unique<ZQHolder>(std::move(plate), std::move(value), style.referencePoint, style.fit);
    holder->setPosition(options.position.value_or(Point{screen_.screenRight, screen_.screenTop}));
    return holder;
}

std::unique_ptr<ZQLevelBar> ZQStyle::newLevelBar(const ZQLevelBarOptions& options) const
{
    const auto& style = resolve(options.style, config_.levelBar,
                                "ERROR : ZQStyle : newLevelBar - Trying to apply a nil style");
    // The members are built in the order written, so when both images are missing it is the
    // background that gets reported. The mask is a plain file name here, not an optional one as
    // for scroll views and carousels.
    ZQLevelBar::Parts parts{
        .text = newText({.style = style.text}),
        .background = newRequiredImage(style.background,
                                       "ERROR : ZQStyle : newLevelBar - Cant find level bar background"),
        .fill = newRequiredImage(style.fill, "ERROR : ZQStyle : newLevelBar - Cant find level bar fill"),
        .mask = resources_.mask(style.mask),
    };

    // The options are handed over whole, because the starting level and percent, the offsets and
    // the range of the fill are for the bar to apply. This method itself reads only the style and
    // the position.
    auto bar = std::make_unique<ZQLevelBar>(motion_.timer, motion_.transitionImproved, motion_.audio,
                                            std::move(parts), options);
    bar->setPosition(options.position.value_or(screen_.center()));
    return bar;
}

std::unique_ptr<ZQPageMarker> ZQStyle::newPageMarker(const ZQPageMarkerOptions& options) const
{
    const auto& style = resolve(options.style, config_.pageMarker,
                                "ERROR : ZQStyle : newPageMarker - Trying to apply a nil style");
    // One mark is made for each page. With a page number of 0 or less the loop does not run and
    // the list stays empty, yet the mark of the current page is still built below.
    std::vector<std::unique_ptr<engine::DisplayObject>> marks;
    for (int page = 1; page <= options.pageNumber; ++page)
        marks.push_back(newImage(style.defaultImage));

    auto marker = std::make_unique<ZQPageMarker>(std::move(marks), newImage(style.overImage),
                                                 Point{options.xOffset, options.yOffset});
    marker->setPosition(options.position.value_or(Point{screen_.centerX, screen_.screenBottom}));
    return marker;
}

} // namespace zq

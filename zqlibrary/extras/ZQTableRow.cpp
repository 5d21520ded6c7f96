/*
 * Builds a row view from optional images, content and a background rectangle, and lets it be
 * reused for other items. The pressed look belongs to an item number and not to the view.
 * `setPressed` records that number, and `updateImages` compares it with the item shown whenever
 * either changes.
 */
#include "zqlibrary/extras/ZQTableRow.h"

#include "engine/display/Shapes.h"

#include <utility>

namespace zq {

using engine::Size;

namespace {

engine::Image* addImage(engine::Group& row, const engine::Resources& resources, const std::string& file,
                        const ZQTableRow::Options& options)
{
    if (file.empty())
        return nullptr;
    const engine::Picture picture = resources.picture(file);
    // A picture 200 pixels wide from a variant with factor 2 counts as 100 units.
    const Size own = picture.pixels.size() * (1 / resources.variantOf(file)->factor);
    const Size size{options.bgWidth.value_or(own.width), options.bgHeight.value_or(own.height)};
    return &row.insert(std::make_unique<engine::Image>(picture, size),
                       engine::Bounds::at({options.offsetX, 0}, size).center());
}

} // namespace

ZQTableRow::ZQTableRow(const engine::Resources& resources, const Options& options, int itemId,
                       Content content)
    : itemId_{itemId},
      onRelease_{options.onRelease},
      default_{addImage(*this, resources, options.default_, options)},
      over_{addImage(*this, resources, options.over, options)}
{
    render(itemId, std::move(content));
    if (options.backgroundColor) {
        // With no images and no given size, the rectangle takes the size of the content, which
        // `render` has inserted by now.
        const Size area = default_ || over_
                              ? size()
                              : Size{options.bgWidth.value_or(width()), options.bgHeight.value_or(height())};
        add<engine::Rect>(engine::Bounds::at({}, area), *options.backgroundColor).toBack();
    }
}

void ZQTableRow::render(int itemId, Content content)
{
    if (content_)
        content_->removeSelf();
    content_ = insert(std::move(content));
    itemId_ = itemId;
    updateImages();
}

void ZQTableRow::setPressed(bool pressed)
{
    pressedItemId_ = pressed ? std::optional{itemId_} : std::nullopt;
    updateImages();
}

void ZQTableRow::updateImages()
{
    if (!over_)
        return;
    // If item 3 is pressed and the view is reused for item 9, the normal image shows; when 3
    // returns, so does its pressed look. An empty `pressedItemId_` equals no number.
    over_->setVisible(pressedItemId_ == itemId_);
    if (default_)
        default_->setVisible(!over_->isVisible());
}

} // namespace zq

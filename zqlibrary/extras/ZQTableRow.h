#pragma once

#include "engine/core/Color.h"
#include "engine/display/Group.h"
#include "engine/runtime/Resources.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zq {

/// The view of one row of a `ZQTableView`: a background, a normal and a pressed image, and on top
/// the content of the item that it shows for now. Its origin is its top left corner.
class ZQTableRow : public engine::Group {
public:
    using Content = std::unique_ptr<engine::DisplayObject>;
    /// Gets the last event of a tap, which may be a cancellation. Returns whether that is consumed.
    using OnRelease = std::function<bool(const engine::TouchEvent&, ZQTableRow&)>;

    struct Options {
        /// The image files of the normal and the pressed look. Either may be left out.
        std::string default_;
        std::string over;
        /// The size of both images, if not their own.
        std::optional<double> bgWidth;
        std::optional<double> bgHeight;
        OnRelease onRelease;
        double offsetX = 0; ///< The left edge of the images.
        std::optional<engine::Color> backgroundColor;
    };

    ZQTableRow(const engine::Resources& resources, const Options& options, int itemId, Content content);

    /// The number of the record that it shows, counted from 1.
    [[nodiscard]] int itemId() const { return itemId_; }
    /// Shows another item. Only the content is replaced.
    void render(int itemId, Content content);

    [[nodiscard]] bool hasPressedImage() const { return over_ != nullptr; }
    [[nodiscard]] bool looksPressed() const { return over_ && over_->isVisible(); }
    /// The look stays with the present item, and does not pass to others that the view shows later.
    void setPressed(bool pressed);

    [[nodiscard]] const OnRelease& onRelease() const { return onRelease_; }

private:
    void updateImages();

    int itemId_;
    std::optional<int> pressedItemId_;
    OnRelease onRelease_;
    engine::DisplayObject* default_;
    engine::DisplayObject* over_;
    engine::Weak<engine::DisplayObject> content_;
};

} // namespace zq

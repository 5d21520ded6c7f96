#pragma once

#include "engine/core/Color.h"
#include "engine/display/Group.h"

#include <functional>
#include <optional>
#include <utility>

namespace engine {

/// A window on larger content, which follows a finger and glides on after it. Its origin, and that
/// of the content at rest, is the window's top left corner. Its bounds are the window's.
class ScrollView : public Group {
public:
    struct Options {
        Bounds frame; ///< The window, in the parent's coordinates.
        /// How large the content is. It scrolls along the axes on which it exceeds the window. When
        /// absent, it reaches as far as what it holds.
        std::optional<Size> scrollSize;
        std::optional<Mask> mask; ///< Centred on the window. Without one the window's edges cut.
        bool hideBackground = false;
        Color bgColor = kWhite;
    };

    /// It glides by the frame events of `bus`.
    ScrollView(EventBus& bus, const Options& options);

    /// Where the things to scroll go.
    [[nodiscard]] Group& content() { return *content_; }

    /// The point of the content that lies in the window's top left corner.
    [[nodiscard]] Point scrollPosition() const { return -content_->position(); }
    /// Goes there at once, as far as the content reaches.
    void scrollTo(Point position);
    /// Called after each move of the content, by a finger, a glide or `scrollTo`.
    void setOnScroll(std::function<void()> onScroll) { onScroll_ = std::move(onScroll); }

    bool takeOverTouch(const TouchEvent& touch) override;

protected:
    [[nodiscard]] std::optional<Bounds> boundsUnder(const Transform& transform) const override;

private:
    struct Drag {
        TouchId finger;
        Point position;
        Milliseconds time;
    };

    void onTouch(const TouchEvent& touch);
    void beginDrag(const TouchEvent& touch);
    void follow(const TouchEvent& touch);
    void glide(Milliseconds elapsed);
    [[nodiscard]] Point scrollRange() const;
    void onRemoved() override { gliding_.reset(); }

    EventBus& bus_;
    Size window_;
    std::optional<Size> scrollSize_;
    Group* content_ = nullptr;
    std::optional<Drag> drag_;
    Point velocity_; ///< Of the content, in units per millisecond.
    Subscription gliding_;
    std::function<void()> onScroll_;
};

} // namespace engine

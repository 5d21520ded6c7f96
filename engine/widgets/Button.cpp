/*
 * Builds a button from two faces, one shown at a time, and an optional label with an emboss
 * shadow. `onTouch` follows a single finger from press to release, switches the faces through
 * `setPressed` and reports to the callbacks. A group further up may take the touch over during a
 * move, which ends the press without a release.
 */
#include "engine/widgets/Button.h"

#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr double kPlainCornerRadius = 7;
constexpr Color kPlainFace{232, 236, 243};
constexpr Color kPlainPressedFace{190, 202, 222};
constexpr Color kPlainEdge{176, 185, 201};
constexpr Point kEmbossOffset{0, 1};

std::unique_ptr<Shape> makeFace(const Button::Options& options, int frame, Color plainColor)
{
    if (options.sheet)
        return std::make_unique<Image>(options.sheet->frame(frame), options.size);
    auto face = std::make_unique<Rect>(options.size, plainColor, kPlainCornerRadius);
    face->setStroke(1, kPlainEdge);
    return face;
}

Color embossColor(Color label)
{
    // Compares the sum of the channels with 381, an average of 127. A white label sums to 765 and
    // gets a dark shadow; a black one gets a light shadow.
    const bool light = label.red + label.green + label.blue > 3 * 127;
    return light ? Color{0, 0, 0, 140} : Color{255, 255, 255, 140};
}

} // namespace

Button::Button(Options options)
    : label_{std::move(options.label)},
      labelColor_{options.labelColor},
      callbacks_{std::move(options.callbacks)},
      normalFace_{&insert(makeFace(options, options.defaultIndex, kPlainFace))},
      pressedFace_{&insert(makeFace(options, options.overIndex, kPlainPressedFace))}
{
    setId(std::move(options.id));
    if (options.font) {
        const auto addText = [&](Color color, Point position) {
            const TextOptions look{.color = color, .align = TextAlign::center};
            return &insert(std::make_unique<Text>(label_, *options.font, look), position);
        };
        if (options.emboss)
            shadow_ = addText(embossColor(labelColor_.normal), options.labelOffset + kEmbossOffset);
        text_ = addText(labelColor_.normal, options.labelOffset);
    }
    // Both faces have been inserted by now, so this hides the pressed one.
    setPressed(false);
    events().listen<TouchEvent>([this](const TouchEvent& touch) {
        onTouch(touch);
        return true;
    });
}

void Button::setLabel(std::string label)
{
    label_ = std::move(label);
    // Either pointer is null when the button was built without a font or emboss; the label itself
    // is stored regardless.
    for (Text* text : {shadow_, text_})
        if (text)
            text->setText(label_);
}

void Button::onTouch(const TouchEvent& touch)
{
    using enum TouchEvent::Phase;
    // While one finger holds the button, a second one is ignored. The same finger beginning again
    // restarts the press.
    if (touch.phase == began && (!finger_ || finger_ == touch.id)) {
        finger_ = touch.id;
        captureTouch(touch.id);
        setPressed(true);
        call(callbacks_.onPress, touch);
        return;
    }
    // An empty `finger_` equals no id, so this also drops moves and ends that follow no press.
    if (finger_ != touch.id)
        return;

    // The normal face is measured even while it is hidden, so the area stays the same if the two
    // frames differ in size.
    const bool inside = normalFace_->contentBounds().contains(touch.position);
    // When a group takes the touch over, a move falls through to the reset below. Its phase is not
    // `ended`, so `onRelease` stays silent.
    if (touch.phase == moved && !yieldsToScroller(touch)) {
        setPressed(inside);
        call(callbacks_.onDrag, touch);
        return;
    }
    // The state is cleared before the callback, which thus finds the button released and ready for
    // another press.
    finger_.reset();
    setPressed(false);
    if (touch.phase == ended && inside && isReachable())
        call(callbacks_.onRelease, touch);
}

bool Button::yieldsToScroller(const TouchEvent& touch)
{
    // Asks the nearest group first and stops at the first that accepts, so groups further out are
    // not asked.
    for (Group* group = parent(); group; group = group->parent())
        if (group->takeOverTouch(touch))
            return true;
    return false;
}

/// A button that was hidden while a finger held it must not fire.
bool Button::isReachable() const
{
    // Checks the button and all its ancestors. An invisible object blocks the release only if it
    // is not hit-testable either.
    for (const DisplayObject* object = this; object; object = object->parent())
        if (!object->isVisible() && !object->isHitTestable())
            return false;
    return true;
}

void Button::setPressed(bool pressed)
{
    normalFace_->setVisible(!pressed);
    pressedFace_->setVisible(pressed);
    // Without a pressed colour the label keeps its normal one. The shadow is not recoloured.
    if (text_)
        text_->setColor(pressed ? labelColor_.pressed.value_or(labelColor_.normal) : labelColor_.normal);
}

void Button::call(const std::function<void(const Event&)>& callback, const TouchEvent& touch)
{
    // A copy, because the callback may replace the callbacks.
    if (const auto held = callback)
        held({*this, touch});
}

} // namespace engine

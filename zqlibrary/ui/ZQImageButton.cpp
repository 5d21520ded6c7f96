/*
 * Shows one of two images under a text and turns touches into callbacks. A touch that begins on
 * the active button captures later ones and sets focus_; from then on its position decides the
 * pressed look, and its end decides whether a release is reported. Pressed and selected together
 * choose the visible image.
 */
#include "zqlibrary/ui/ZQImageButton.h"

#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "zqlibrary/ui/ZQEmboss.h"

#include <utility>

namespace zq {

using engine::TouchEvent;

namespace {

constexpr engine::Point kHighlightShift{1.5, 1.5};
constexpr engine::Point kShadowShift{-1, -1};

std::unique_ptr<engine::DisplayObject> newFace(const engine::Resources& resources,
                                               ZQImageButton::Source source, engine::Size size)
{
    if (const auto* file = std::get_if<std::string>(&source))
        return std::make_unique<engine::Image>(resources.picture(*file), size);
    // The object is moved out of the variant, so the caller must insert it to keep it alive.
    return std::get<std::unique_ptr<engine::DisplayObject>>(std::move(source));
}

} // namespace

// The image sources are moved out of options_, so that member must be declared before the two
// images and its sources are not usable afterwards.
ZQImageButton::ZQImageButton(const engine::Resources& resources, Lettering lettering, Options options)
    : resources_{resources},
      lettering_{std::move(lettering)},
      options_{std::move(options)},
      defaultImage_{insert(newFace(resources, std::move(options_.defaultSrc), options_.defaultSize))},
      overImage_{insert(newFace(resources, std::move(options_.overSrc), options_.overSize))}
{
    if (options_.overAlpha)
        overImage_.setAlpha(*options_.overAlpha);
    if (options_.overScale)
        overImage_.setScale(*options_.overScale);
    showOverImage(false);

    if (options_.text)
        setText(*options_.text);
    setPosition(options_.position);
    setId(options_.id);
    events().listen<TouchEvent>([this](const TouchEvent& touch) { return onTouch(touch); });
}

void ZQImageButton::setText(const std::string& text)
{
    if (options_.isBitmapFont)
        setBitmapText(text);
    else
        setSystemText(text);
}

void ZQImageButton::setSystemText(const std::string& text)
{
    for (auto* old : std::exchange(texts_, {}))
        old->removeSelf();

    // The font is enlarged by what the scale takes away: size 20 at scale 0.5 makes a font of 40,
    // shown again as 20.
    const engine::Font font = resources_.font(options_.font, options_.size / lettering_.scale);
    const auto addCopy = [&](engine::Color color, engine::Point shift) {
        auto& copy = add<engine::Text>(text, font, engine::TextOptions{.color = color});
        copy.setScale(lettering_.scale);
        copy.setPosition(options_.offset + shift);
        texts_.push_back(&copy);
    };
    // The shifted copies go in first, so that the real text lies on top of them.
    if (options_.emboss) {
        addCopy(highlightOf(options_.textColor), kHighlightShift);
        addCopy(shadowOf(options_.textColor), kShadowShift);
    }
    addCopy(options_.textColor, {});
}

void ZQImageButton::setBitmapText(const std::string& text)
{
    // Created on first use and then kept, so later calls change only the words.
    if (!bitmapText_) {
        bitmapText_ = &insert(lettering_.newBitmapText(options_.font), options_.offset);
        bitmapText_->setTextScale(options_.fontScale.value_or(1));
    }
    bitmapText_->setText(text);
}

void ZQImageButton::setPressed(bool pressed)
{
    // Acts only on a change. While selected, pressing gives true != true, so the default image
    // shows.
    if (std::exchange(pressed_, pressed) != pressed)
        showOverImage(pressed != selected_);
}

void ZQImageButton::setSelected(bool selected)
{
    if (std::exchange(selected_, selected) != selected)
        showOverImage(selected);
}

void ZQImageButton::showOverImage(bool over)
{
    defaultImage_.setVisible(!over);
    overImage_.setVisible(over);
}

bool ZQImageButton::onTouch(const TouchEvent& touch)
{
    if (!active_)
        return false;

    if (touch.phase == TouchEvent::Phase::began) {
        setPressed(true);
        const bool consumed = report(Event::Phase::press, touch);
        // Captured whether or not the callback consumed the touch, since the release must be
        // followed even outside the button.
        captureTouch(touch.id);
        focus_ = true;
        return consumed;
    }
    if (!focus_)
        return false;

    const bool inside = contentBounds().contains(touch.position);
    // Sliding off drops the pressed look and sliding back restores it, while the focus stays.
    setPressed(inside && !touch.isOver());
    if (!touch.isOver())
        return false;

    // A touch that is cancelled, or ends outside, gives up the focus without a release.
    const bool fires = inside && touch.phase == TouchEvent::Phase::ended;
    const bool consumed = fires && report(Event::Phase::release, touch);
    releaseTouch(touch.id);
    focus_ = false;
    return consumed;
}

bool ZQImageButton::report(Event::Phase phase, const TouchEvent& touch)
{
    if (options_.onEvent)
        return options_.onEvent({phase, id(), active_, *this, touch.position - contentBounds().topLeft()});
    const auto& callback = phase == Event::Phase::press ? options_.onPress : options_.onRelease;
    return callback && callback(touch);
}

} // namespace zq

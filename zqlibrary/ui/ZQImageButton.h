#pragma once

#include "engine/display/BitmapText.h"
#include "engine/display/Group.h"
#include "engine/runtime/Resources.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace zq {

/// A button of two images and a text, which needs no style. `ZQUI::newImageButton` makes it.
class ZQImageButton : public engine::Group {
public:
    struct Event {
        enum class Phase { press, release };

        Phase phase;
        std::string id;
        bool isActive;
        ZQImageButton& target;
        engine::Point position; ///< From the button's top left corner.
    };

    /// An object, or the name of an image file.
    using Source = std::variant<std::unique_ptr<engine::DisplayObject>, std::string>;

    /// A callback returns true to consume the touch.
    struct Options {
        Source defaultSrc;
        engine::Size defaultSize; ///< For a file.
        Source overSrc;
        engine::Size overSize;
        std::optional<double> overAlpha;
        std::optional<double> overScale;
        std::optional<std::string> text;
        bool isBitmapFont = false;
        std::string font{engine::kSystemFontBold};
        double size = 20;
        engine::Color textColor = engine::kWhite;
        engine::Point offset; ///< Of the text, from the centre.
        bool emboss = false;
        std::optional<double> fontScale; ///< For a bitmap font.
        std::function<bool(const engine::TouchEvent&)> onPress;
        std::function<bool(const engine::TouchEvent&)> onRelease;
        std::function<bool(const Event&)> onEvent; ///< Is called in place of the other two.
        engine::Point position;
        std::string id;
    };

    /// How texts are made for this screen.
    struct Lettering {
        double scale = 1; ///< A text is made larger, and then shown at this scale.
        std::function<std::unique_ptr<engine::BitmapText>(const std::string& font)> newBitmapText;
    };

    ZQImageButton(const engine::Resources& resources, Lettering lettering, Options options);

    void setText(const std::string& text);
    /// Null unless the text is in a bitmap font.
    [[nodiscard]] engine::BitmapText* getBitmapText() const { return bitmapText_; }

    /// An inactive button ignores touches.
    [[nodiscard]] bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    [[nodiscard]] bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);
    /// While it is selected, its two images swap roles.
    [[nodiscard]] bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// Whether it holds a touch.
    [[nodiscard]] bool isFocus() const { return focus_; }

private:
    void setSystemText(const std::string& text);
    void setBitmapText(const std::string& text);
    void showOverImage(bool over);
    bool onTouch(const engine::TouchEvent& touch);
    bool report(Event::Phase phase, const engine::TouchEvent& touch);

    const engine::Resources& resources_;
    Lettering lettering_;
    Options options_;
    engine::DisplayObject& defaultImage_;
    engine::DisplayObject& overImage_;
    std::vector<engine::DisplayObject*> texts_;
    engine::BitmapText* bitmapText_ = nullptr;
    bool active_ = true;
    bool pressed_ = false;
    bool selected_ = false;
    bool focus_ = false;
};

} // namespace zq

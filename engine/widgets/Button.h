#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// A push button, centred on its origin. It consumes its touches, follows one finger at a time
/// and fires on a release inside it.
class Button : public Group {
public:
    struct Event {
        Button& target;
        const TouchEvent& touch;
    };

    struct Callbacks {
        std::function<void(const Event&)> onPress;
        std::function<void(const Event&)> onRelease;
        std::function<void(const Event&)> onDrag;
    };

    struct LabelColor {
        Color normal = kBlack;
        std::optional<Color> pressed; ///< The normal colour when absent.
    };

    struct Options {
        std::string id;
        /// Without a sheet the button is a plain rounded rectangle.
        std::optional<ImageSheet> sheet;
        int defaultIndex = 1;
        int overIndex = 1;
        Size size{124, 42};
        std::string label;
        std::optional<Font> font; ///< Without a font no label shows.
        LabelColor labelColor;
        Point labelOffset;
        bool emboss = false; ///< Sets the label off with a shadow of the opposite brightness.
        Callbacks callbacks;
    };

    explicit Button(Options options);

    [[nodiscard]] const std::string& label() const { return label_; }
    void setLabel(std::string label);
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    [[nodiscard]] bool isPressed() const { return pressedFace_->isVisible(); }

private:
    void onTouch(const TouchEvent& touch);
    [[nodiscard]] bool yieldsToScroller(const TouchEvent& touch);
    [[nodiscard]] bool isReachable() const;
    void setPressed(bool pressed);
    void call(const std::function<void(const Event&)>& callback, const TouchEvent& touch);

    std::string label_;
    LabelColor labelColor_;
    Callbacks callbacks_;
    Shape* normalFace_ = nullptr;
    Shape* pressedFace_ = nullptr;
    Text* shadow_ = nullptr;
    Text* text_ = nullptr;
    std::optional<TouchId> finger_;
};

} // namespace engine

#pragma once

#include "game/Library.h"
#include "zqlibrary/ui/ZQStyle.h"

#include <string>
#include <utility>

namespace kelvane {

/// A box with a few lines of text in it, centred on its origin.
class DialogueBox : public engine::Group {
public:
    struct Options {
        /// How much narrower and lower than the box the text is. It stays centred.
        struct Inset {
            double left = 35;
            double top = 35;
        };

        ZQStyleRef<ZQBoxStyle> boxStyle = 2;
        ZQStyleRef<ZQTextStyle> textStyle = 14;
        std::string textLabel;
        double width = 200;
        double height = 200;
        Inset textInset;
    };

    DialogueBox(const ZQStyle& style, const Options& options);

    void setText(std::string text) { text_->setText(std::move(text)); }

private:
    engine::Text* text_ = nullptr;
};

} // namespace kelvane

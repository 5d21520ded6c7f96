/*
 * Puts a box and a text of the chosen styles into one group, and keeps a pointer to the text so
 * that setText can change it later.
 */
#include "game/Screens/ScreenStory/DialogueBox.h"

namespace kelvane {

DialogueBox::DialogueBox(const ZQStyle& style, const Options& options)
{
    insert(style.newBox(
        {.style = options.boxStyle, .position = {0, 0}, .width = options.width, .height = options.height}));
    // The inset is taken off once, not per side: a width of 480 with an inset of 40 leaves 440, or
    // 20 free on either side.
    text_ = &insert(style.newText({.style = options.textStyle,
                                   .label = options.textLabel,
                                   .width = options.width - options.textInset.left,
                                   .height = options.height - options.textInset.top}));
}

} // namespace kelvane

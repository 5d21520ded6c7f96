// The factory's buttons.

#include "engine/runtime/Resources.h"
#include "zqlibrary/ui/ZQStyle.h"

namespace zq {

// Covers only what the style decides: images, size, font and label look. The id, the label text
// and the callbacks stay unset until `buttonParams` adds them.
engine::Button::Options ZQStyle::getButtonParamsForStyle(const ZQStyleRef<ZQButtonStyle>& style) const
{
    const auto& look = resolve(style, config_.buttons,
                               "ERROR : ZQStyle : getButtonParamsForStyle - Trying to use a nil style");
    const ZQImageSheet sheet = util_.newImageSheet(look.imageSheet, look.sheetInfo);
    // Turns a frame's name into its index in the sheet. The check comes before the dereference,
    // since reading an empty optional is undefined, and its message carries the name of the frame
    // that was not found.
    const auto indexOf = [&](const std::string& frame) {
        const auto index = sheet.sheetInfo->getFrameIndex(frame);
        engine::require(index.has_value(),
                        "ERROR : ZQStyle : getButtonParamsForStyle - cant find image " + frame);
        return *index;
    };

    // Braced initialisers run in the order written, so a missing default frame has already failed
    // in `indexOf`, with its name, before the size of that same frame is asked for.
    return {.sheet = sheet.imageSheet,
            .defaultIndex = indexOf(look.defaultImage),
            .overIndex = indexOf(look.overImage),
            .size = util_.imageFromImageSheetSize(sheet, look.defaultImage).value(),
            .font = resources_.font(look.font, look.fontSize),
            .labelColor = look.labelColor,
            .labelOffset = {look.xOffset, look.yOffset},
            .emboss = look.emboss};
}

// The options' position is not carried over, so each caller has to place its own button.
engine::Button::Options ZQStyle::buttonParams(const ZQButtonOptions& options) const
{
    engine::Button::Options params = getButtonParamsForStyle(options.style);
    params.id = options.id;
    params.label = options.label.text;
    params.callbacks = {.onPress = options.onPress, .onRelease = options.onRelease, .onDrag = options.onDrag};
    return params;
}

std::unique_ptr<engine::Button> ZQStyle::newButton(const ZQButtonOptions& options) const
{
    auto button = std::make_unique<engine::Button>(buttonParams(options));
    button->setPosition(options.position.value_or(screen_.center()));
    return button;
}

std::unique_ptr<ZQStateButton> ZQStyle::newStateButton(const ZQStateButtonOptions& options) const
{
    // Each state's button goes through the same `buttonParams` as a plain one. Whatever position
    // it holds is dropped there, and only the outer position is applied.
    ZQStateButton::Options params{.initialState = options.initialState};
    for (const auto& [state, button] : options.states)
        params.states.push_back({state, buttonParams(button)});

    auto button = ZQStateButton::newButton(std::move(params));
    button->setPosition(options.position);
    return button;
}

} // namespace zq

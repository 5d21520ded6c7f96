#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/foundation/ZQTransitionImproved.h"
#include "zqlibrary/ui/ZQStyle.h"

#include <functional>
#include <optional>

namespace zq {

/// A text that floats up, grows and fades out, such as a score shown over the game. It stays as the
/// animation left it, so its owner usually removes it in the callback:
///
///     label.play([&label] { label.removeSelf(); });
class ZQAnimatedLabel : public engine::Group {
public:
    struct Options {
        ZQCaption label;
        ZQStyleRef<ZQTextStyle> defaultStyle = 1;
        std::optional<ZQStyleRef<ZQTextStyle>> shadowStyle; ///< Without it there is no shadow.
        engine::Point shadowOffset{-1, 1};
        ZQPosition position; ///< The centre of the screen when left out.
    };

    ZQAnimatedLabel(const ZQStyle& style, ZQTransitionImproved& tweens, const ZQScreenDimensions& screen,
                    const Options& options);

    /// Starts from where the label stands now, and calls back once at the end.
    void play(std::function<void()> callback = {});
    void pause() { transitions_.pauseAllTransitions(); }
    void resume() { transitions_.resumeAllTransitions(); }
    /// Ends the animation where it is, and calls back at once.
    void stop();

private:
    void onCompleteAnimation();
    void onRemoved() override;

    ZQTransitionImproved& tweens_;
    ZQTransitionControls transitions_;
    std::function<void()> callback_;
};

} // namespace zq

#pragma once

#include "desktop/Handle.h"

#include <SDL.h>

#include <optional>
#include <string>

namespace bench {

/// The yardstick: a window of the game's size, written with plain SDL and nothing else. It uses the
/// game's pictures, one pixel to one pixel.
class BareWindow {
public:
    enum class Scene {
        backdrop,
        fight ///< The backdrop, two fighters and three masked bars.
    };

    /// Saves the fight's two poses beside the program. Done in a run of its own, this keeps the whole
    /// sheets out of the yardstick's memory.
    static void cutPoses();

    explicit BareWindow(Scene scene);

    /// Empties the event queue, draws and presents. Returns false when asked to quit.
    bool frame();

private:
    using Texture = desktop::Handle<SDL_Texture, SDL_DestroyTexture>;

    struct Video {
        Video() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    struct Fight {
        Texture opponent;
        Texture player;
        Texture mask;
        Texture bar; ///< The target in which each bar is filled and cut.
    };

    [[nodiscard]] Texture upload(SDL_Surface& picture) const;
    [[nodiscard]] Texture loadMask(const std::string& name) const;
    [[nodiscard]] Fight loadFight() const;
    void drawBar(SDL_Point place) const;

    Video video_;
    desktop::Handle<SDL_Window, SDL_DestroyWindow> window_;
    desktop::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Texture backdrop_;
    std::optional<Fight> fight_;
    int frames_ = 0;
};

} // namespace bench

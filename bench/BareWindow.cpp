/*
 * Draws a fixed imitation of the game's screen through SDL's renderer. The constructor loads the
 * pictures that its scene needs, and frame then draws from those textures alone. The fight reads
 * two files that an earlier call of cutPoses must have written, or the constructor throws. Its
 * bars share one target texture, so each is composed and copied to the window before the next
 * begins.
 */
#include "bench/BareWindow.h"

#include <SDL_image.h>

#include <filesystem>
#include <span>
#include <stdexcept>

namespace bench {

namespace {

using Surface = desktop::Handle<SDL_Surface, SDL_FreeSurface>;

constexpr SDL_Rect kScreen{0, 0, 960, 640};
constexpr SDL_Rect kPose{2, 2, 672, 656}; ///< The first frame of a fighter's sheet.
constexpr SDL_Rect kBar{0, 0, 352, 64};   ///< A life bar's mask.
constexpr char kOpponentFile[] = "bare-opponent.png";
constexpr char kPlayerFile[] = "bare-player.png";

// SDL's makers return null on failure. This turns that into an exception with SDL's message, and
// passes a good pointer through so that a handle can take it at once.
template <typename Made>
Made* orFail(Made* made)
{
    if (!made)
        throw std::runtime_error{SDL_GetError()};
    return made;
}

std::filesystem::path besideTheProgram(const std::string& name)
{
    // The link leads to the running executable, so the paths do not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Surface loadSurface(const std::string& name)
{
    return Surface{orFail(IMG_Load(besideTheProgram(name).c_str()))};
}

Surface loadFromTheGame(const std::string& name)
{
    return loadSurface("assets/ScreenGame/" + name + "-ipad.png");
}

void cutPose(const std::string& sheetName, const std::string& file)
{
    const auto sheet = loadFromTheGame(sheetName);
    const Surface pose{
        orFail(SDL_CreateRGBSurfaceWithFormat(0, kPose.w, kPose.h, 32, SDL_PIXELFORMAT_RGBA32))};
    // A blend would multiply the colours by their alpha on the way into the empty pose:
    // half-transparent white would arrive as half-transparent grey. Without one the pixels are
    // copied as they are.
    SDL_SetSurfaceBlendMode(sheet.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(sheet.get(), &kPose, pose.get(), nullptr);
    IMG_SavePNG(pose.get(), besideTheProgram(file).c_str());
}

SDL_Window* createWindow()
{
    // SDL's default would burden the yardstick with a depth buffer that the game does without.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return orFail(SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreen.w,
                                   kScreen.h, SDL_WINDOW_OPENGL));
}

constexpr SDL_Rect movedTo(SDL_Rect rect, SDL_Point place)
{
    return {place.x, place.y, rect.w, rect.h};
}

} // namespace

void BareWindow::cutPoses()
{
    cutPose("Teacher-sheet", kOpponentFile);
    cutPose("NerdBack-sheet", kPlayerFile);
}

// The order of the members matters. Making the renderer needs the window, and upload needs the
// renderer; at the end the textures go first, then the renderer, the window and the video
// subsystem.
BareWindow::BareWindow(Scene scene)
    : window_{createWindow()},
      renderer_{orFail(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED))},
      backdrop_{upload(*loadFromTheGame("bg"))}
{
    SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
    if (scene == Scene::fight)
        fight_ = loadFight();
}

bool BareWindow::frame()
{
    // A quit returns before anything is counted or drawn.
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (event.type == SDL_QUIT)
            return false;

    ++frames_;
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), backdrop_.get(), &kScreen, &kScreen);
    if (fight_) {
        // Where they stand in the game.
        constexpr auto kOpponent = movedTo(kPose, {-66, 20});
        // Both poses reach past the window and are clipped. The player spans x 354 to 1026, so 66
        // columns are lost on the right, and it covers the opponent where they overlap.
        constexpr auto kPlayer = movedTo(kPose, {354, 44});
        SDL_RenderCopy(renderer_.get(), fight_->opponent.get(), nullptr, &kOpponent);
        SDL_RenderCopy(renderer_.get(), fight_->player.get(), nullptr, &kPlayer);
        for (const auto place : {SDL_Point{48, 0}, {560, 0}, {304, 140}})
            drawBar(place);
    }
    SDL_RenderPresent(renderer_.get());
    return true;
}

BareWindow::Texture BareWindow::upload(SDL_Surface& picture) const
{
    return Texture{orFail(SDL_CreateTextureFromSurface(renderer_.get(), &picture))};
}

BareWindow::Texture BareWindow::loadMask(const std::string& name) const
{
    // RGBA32 has the byte order of SDL_Color on every machine, and its rows have no padding, so
    // the pixels can be walked as one span.
    const Surface grey{
        orFail(SDL_ConvertSurfaceFormat(loadFromTheGame(name).get(), SDL_PIXELFORMAT_RGBA32, 0))};
    const auto count = static_cast<std::size_t>(grey->w * grey->h);
    // The mask's brightness becomes its alpha: black cuts away, white keeps.
    for (auto& pixel : std::span{static_cast<SDL_Color*>(grey->pixels), count})
        pixel.a = pixel.r;
    auto mask = upload(*grey);
    // The target keeps its colour, and its alpha is multiplied by the mask's. A filled pixel of
    // alpha 255 under a mask of 128 ends at 128.
    SDL_SetTextureBlendMode(mask.get(),
                            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                       SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return mask;
}

BareWindow::Fight BareWindow::loadFight() const
{
    Fight fight{.opponent = upload(*loadSurface(kOpponentFile)),
                .player = upload(*loadSurface(kPlayerFile)),
                .mask = loadMask("mask_life_bar"),
                .bar = Texture{orFail(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                        SDL_TEXTUREACCESS_TARGET, kBar.w, kBar.h))}};
    // Lets the scene show through wherever the bar is empty or cut.
    SDL_SetTextureBlendMode(fight.bar.get(), SDL_BLENDMODE_BLEND);
    return fight;
}

void BareWindow::drawBar(SDL_Point place) const
{
    auto* renderer = renderer_.get();
    // The fill is a pixel wider in each frame and starts over at the full width: frame 351 fills
    // 351 pixels, frame 352 none.
    const SDL_Rect fill{0, 0, frames_ % kBar.w, kBar.h};
    const auto whole = movedTo(kBar, place);
    SDL_SetRenderTarget(renderer, fight_->bar.get());
    // Clearing to full transparency removes the bar drawn before. It must precede the fill, and
    // the mask must come last, as it only scales the alpha already there.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 255, 255, 0, 255);
    SDL_RenderFillRect(renderer, &fill);
    SDL_RenderCopy(renderer, fight_->mask.get(), nullptr, nullptr);
    // The window has to be the target again before the copy, since a texture cannot be drawn into
    // itself.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, fight_->bar.get(), nullptr, &whole);
}

} // namespace bench

// Preloaded into an unchanged program, this ends it once its first frame is on screen, and prints
// that moment in seconds of the wall clock.

#include <SDL_render.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    reinterpret_cast<decltype(&SDL_RenderPresent)>(::dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("shown %.6f\n", now.count());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

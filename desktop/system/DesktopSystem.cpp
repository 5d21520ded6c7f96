/*
 * Serves the engine's clock, heap, console, address and idle timer calls through the C and C++
 * libraries, SDL and a helper process. Opening an address vets it, then starts `xdg-open` and
 * returns without waiting. The child's id stays in `children_` until a later call collects it.
 */
#include "desktop/system/DesktopSystem.h"

#include <SDL_video.h>
#include <malloc.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace desktop {

namespace {

bool isOutsideAddress(const std::string& url)
{
    const auto afterScheme = std::ranges::find_if_not(url, [](unsigned char letter) {
        return std::isalpha(letter) || letter == '+' || letter == '-' || letter == '.';
    });
    // An empty string ends the scan at `end()`, so `url[0]` is read only when it exists. "-a:b"
    // passes the scan but fails on its first character, so it cannot reach the opener as an
    // option.
    const bool hasScheme =
        afterScheme != url.end() && *afterScheme == ':' && std::isalpha(static_cast<unsigned char>(url[0]));
    return hasScheme && ::strncasecmp(url.c_str(), "file:", 5) != 0 &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

} // namespace

std::chrono::sys_seconds DesktopSystem::wallClock() const
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::size_t DesktopSystem::heapInUse() const
{
    // Large blocks that malloc maps on their own are not part of `uordblks`.
    const auto heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void DesktopSystem::print(std::string_view line)
{
    // A console that is closed or full is no reason to stop playing, so failures are ignored.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool DesktopSystem::openUrl(const std::string& url)
{
    // With WNOHANG the result is 0 only for a child still running, so ended ones are reaped here
    // instead of staying zombies.
    std::erase_if(children_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
    if (!isOutsideAddress(url))
        return false;

    std::string opener = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    children_.push_back(child);
    return true;
}

void DesktopSystem::setIdleTimer(bool on)
{
    if (on)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

} // namespace desktop

/*
 * Turns command-line arguments into an `Options`, with CLI11 handling the syntax and small
 * converters handling the values. The options that take a value have callbacks, which run during
 * the parse, convert the text and store it in the one `Options` object; a converter that throws
 * `CLI::ValidationError` ends the parse. Parse failures leave here as `engine::Error`, while a
 * request for help gives an empty result. The saves folder is worked out from the environment only
 * after parsing, and only if no option has named one.
 */
#include "desktop/Options.h"

#include "engine/core/Error.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <map>

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

const std::map<std::string, Platform> kPlatforms{
    {"linux", {}},
    {"ios", {"iPhone OS", "iPhone"}},
    {"ipad", {"iPhone OS", "iPad"}},
    {"android", {"Android", "Android"}},
};

/// Nothing unless all of the text is a decimal number that fits.
template <typename Number>
std::optional<Number> toNumber(std::string_view text)
{
    // `from_chars` skips no spaces and takes no plus sign. It stops at the first character that
    // does not fit, so `end == last` is what turns away "12px".
    Number number{};
    const auto* last = std::to_address(text.end());
    const auto [end, error] = std::from_chars(std::to_address(text.begin()), last, number);
    return error == std::errc{} && end == last ? std::optional{number} : std::nullopt;
}

engine::Size toSize(std::string_view text, bool landscapeOnly)
{
    const auto cross = text.find('x');
    const auto width = toNumber<int>(text.substr(0, cross));
    // Without an x, `npos + 1` would wrap to 0 and read the whole text again, so that "500" would
    // pass as 500x500.
    const auto height =
        cross == std::string_view::npos ? std::nullopt : toNumber<int>(text.substr(cross + 1));
    if (!width || !height)
        throw CLI::ValidationError{"--size", fmt::format("{} is not a size like 960x640", text)};
    // Both limits are allowed themselves: 100x8192 passes, 99x640 does not.
    if (std::min(*width, *height) < kShortestSide || std::max(*width, *height) > kLongestSide)
        throw CLI::ValidationError{
            "--size", fmt::format("each side must be from {} to {}", kShortestSide, kLongestSide)};
    // A square such as 640x640 is refused too.
    if (landscapeOnly && *width <= *height)
        throw CLI::ValidationError{"--size",
                                   "the game is played in landscape, so it must be wider than high"};
    return {static_cast<double>(*width), static_cast<double>(*height)};
}

std::uint64_t toSeed(std::string_view text)
{
    // For an unsigned type `from_chars` accepts no minus sign, so "-1" is refused and does not
    // wrap round to a huge seed.
    if (const auto seed = toNumber<std::uint64_t>(text))
        return *seed;
    throw CLI::ValidationError{"--seed", fmt::format("{} is not a whole number from 0 to 2^64 - 1", text)};
}

fs::path toDataFolder(const std::string& text)
{
    // `parseOptions` reads an empty path as "no folder given", so an empty argument must not get
    // that far.
    if (text.empty())
        throw CLI::ValidationError{"--data-dir", "it is empty"};
    return fs::absolute(text);
}

fs::path userDataFolder()
{
    // An empty or relative value is passed over, and the home folder is used instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path{data}.is_absolute())
        return data;
    const char* home = std::getenv("HOME");
    engine::require(home && *home, "There is no home folder to keep the saves in: name one with --data-dir");
    return fs::path{home} / ".local/share";
}

} // namespace

std::optional<Options> parseOptions(const engine::ProgramInfo& info, std::span<const char* const> arguments)
{
    Options options;
    CLI::App app{info.title, info.id};
    const auto add = [&](const char* name, const char* value, const std::string& help,
                         const std::function<void(const std::string&)>& take) {
        return app.add_option_function<std::string>(name, take, help)->option_text(value);
    };

    add("--size", "WxH", "The window's size in pixels (default 960x640)",
        [&](const auto& text) { options.size = toSize(text, info.landscapeOnly); });
    app.add_flag("--fullscreen", options.fullscreen, "Fill the whole display");
    add("--data-dir", "DIR", fmt::format("Where the saves are kept (default $XDG_DATA_HOME/{})", info.id),
        [&](const auto& text) { options.dataFolder = toDataFolder(text); });
    add("--seed", "N", "Make the random draws repeatable",
        [&](const auto& text) { options.seed = toSeed(text); });
    // CLI11 runs the check before the callback, so `at` sees only names that are in the map.
    add("--platform", "NAME", "Behave as on linux (default), ios, ipad or android", [&](const auto& text) {
        options.platform = kPlatforms.at(text);
    })->check(CLI::IsMember{kPlatforms});
    add("--services", "FILE", "A JSON file of outside addresses and keys", [&](const auto& text) {
        options.servicesFile = text;
    })->check(CLI::ExistingFile);

    // `CallForHelp` is itself a `ParseError`, so its handler has to come first or the help would
    // be reported as a mistake.
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw engine::Error{fmt::format("{} (see --help)", error.what())};
    }
    if (options.dataFolder.empty())
        options.dataFolder = userDataFolder() / info.id;
    return options;
}

} // namespace desktop

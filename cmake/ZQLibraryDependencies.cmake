# What the engine, the desktop host and the library link beyond the compiler's own, the same in this
# tree's build and in the installed package.

# Found by find_package, for their usual targets (CLI11::CLI11, CURL::libcurl, fmt::fmt,
# nlohmann_json::nlohmann_json and SQLite::SQLite3).
set(ZQ_PACKAGES CLI11 CURL fmt nlohmann_json SQLite3 PkgConfig)

# Found by pkg-config, each as "<prefix> <module>...", for the target PkgConfig::<prefix>. The
# prefixes are the library's own, so that a game that finds SDL2 or OpenAL for itself under the usual
# names keeps its own targets and variables, and the library keeps its own.
set(ZQ_PKG_CONFIG_MODULES "ZQ_Gumbo gumbo" "ZQ_OpenAL openal" "ZQ_SDL sdl2 SDL2_image SDL2_ttf"
                          "ZQ_SndFile sndfile")

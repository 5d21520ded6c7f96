#pragma once

#include "engine/core/Geometry.h"
#include "engine/host/AudioDevice.h"
#include "engine/host/Files.h"
#include "engine/host/Graphics.h"
#include "engine/host/Http.h"
#include "engine/host/System.h"

#include <cstdint>
#include <optional>

namespace engine {

/// All that the engine needs from the machine. It outlives the engine.
struct Host {
    Graphics& graphics;
    AudioDevice& audio;
    Files& files;
    Http& http;
    System& system;
    Size screenPixels;
    /// Makes a run repeatable. Without it the wall clock seeds the random generator.
    std::optional<std::uint64_t> seed;
};

} // namespace engine

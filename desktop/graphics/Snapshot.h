#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <vector>

namespace engine {
class Engine;
}

namespace desktop {

/// The engine's picture of one moment, drawn by the real renderer. It needs no display.
class Snapshot {
public:
    explicit Snapshot(engine::Engine& engine);

    /// In pixels of the screen, from its top left.
    [[nodiscard]] engine::Color at(int x, int y) const;
    void save(const std::filesystem::path& png) const;

private:
    int width_;
    int height_;
    std::vector<engine::Color> pixels_;
};

} // namespace desktop

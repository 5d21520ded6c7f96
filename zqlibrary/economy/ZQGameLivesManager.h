#pragma once

#include <limits>

namespace engine {
class EventBus;
}

namespace zq {

class ZQGameLivesManager;

/// On the global bus, at the moment that a lives counter changes or is at its minimum.
struct LivesEvent {
    enum class Phase { changed, ended };

    Phase phase = Phase::changed;
    const ZQGameLivesManager* target = nullptr;
    double lives = 0;
    double initialLives = 0;
};

/// A counter between a minimum and a maximum that announces each change as a `LivesEvent`.
class ZQGameLivesManager {
public:
    struct Options {
        double lives = 1;
        double maxLives = std::numeric_limits<double>::infinity();
        double minLives = 0;
    };

    /// Announces a start value that it has to clamp, or that is the minimum.
    ZQGameLivesManager(engine::EventBus& bus, const Options& options);
    ZQGameLivesManager(const ZQGameLivesManager&) = delete;
    ZQGameLivesManager& operator=(const ZQGameLivesManager&) = delete;

    [[nodiscard]] double lives() const { return lives_; }
    /// As it was given, before clamping.
    [[nodiscard]] double initialLives() const { return options_.lives; }
    [[nodiscard]] double maxLives() const { return options_.maxLives; }
    [[nodiscard]] double minLives() const { return options_.minLives; }

    /// Every call that ends at the minimum announces `ended`, even one that changes nothing.
    void setLives(double lives);
    void increaseLives(double amount = 1) { setLives(lives_ + amount); }
    void decreaseLives(double amount = 1) { increaseLives(-amount); }
    void resetLives() { setLives(initialLives()); }

private:
    void announce(LivesEvent::Phase phase) const;

    engine::EventBus& bus_;
    Options options_;
    double lives_;
};

} // namespace zq

#pragma once

#include "engine/display/Stage.h"

#include <algorithm>
#include <vector>

namespace zq {

/// The fingers of a gesture, each with its latest event. The end of a touch may go to someone else,
/// so a finger counts only for as long as the stage knows it to be down.
class ZQFingers {
public:
    explicit ZQFingers(const engine::Stage& stage) : stage_{stage} {}

    /// Oldest first.
    [[nodiscard]] std::vector<engine::TouchEvent> down() const
    {
        auto down = touches_;
        std::erase_if(down, [this](const auto& touch) { return !stage_.isUnderWay(touch); });
        return down;
    }
    [[nodiscard]] std::size_t count() const { return down().size(); }
    /// Whether this is the touch that was added under its id. It may have just ended.
    [[nodiscard]] bool tracks(const engine::TouchEvent& touch) const
    {
        const auto known = std::ranges::find(touches_, touch.id, &engine::TouchEvent::id);
        return known != touches_.end() && known->start == touch.start;
    }

    void add(const engine::TouchEvent& touch)
    {
        remove(touch);
        touches_ = down();
        touches_.push_back(touch);
    }
    /// Notes the latest event of a finger that was added.
    void update(const engine::TouchEvent& touch)
    {
        if (tracks(touch))
            *std::ranges::find(touches_, touch.id, &engine::TouchEvent::id) = touch;
    }
    void remove(const engine::TouchEvent& touch)
    {
        std::erase_if(touches_, [&](const auto& known) { return known.id == touch.id; });
    }

private:
    const engine::Stage& stage_;
    std::vector<engine::TouchEvent> touches_;
};

} // namespace zq

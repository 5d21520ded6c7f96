#pragma once

#include "engine/display/Shapes.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace test {

/// A bare engine, and a log in which listeners note what they heard.
class EngineTest : public testing::Test {
protected:
    [[nodiscard]] std::function<void()> note(std::string entry)
    {
        return [this, entry = std::move(entry)] { log.push_back(entry); };
    }
    [[nodiscard]] std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    /// A plain 100 by 40 button that notes its label when it is released.
    engine::Button& addButton(engine::Group& parent, const std::string& label, engine::Point position)
    {
        auto& button = parent.add<engine::Button>(engine::Button::Options{
            .size = {100, 40},
            .label = label,
            .font = engine.resources.font(engine::kSystemFont, 14),
            .callbacks = {.onRelease = [this, label](const auto&) { log.push_back(label); }},
        });
        button.setPosition(position);
        return button;
    }

    std::vector<std::string> log;
    Harness app;
    engine::Engine& engine = app.engine();
    engine::Group& layer = engine.foreground;
};

} // namespace test

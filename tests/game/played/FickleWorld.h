#pragma once

#include "tests/game/played/Dice.h"
#include "tests/support/Harness.h"

#include <string>

namespace test {

/// The store and the web servers around a game, which answer well, badly, late or never.
class FickleWorld {
public:
    /// A services file that points every service at this world.
    [[nodiscard]] static std::string servicesFile();

    FickleWorld(Harness& app, Dice& dice) : app_{app}, dice_{dice} {}

    void changeStore();
    /// Answers one of the open requests, if there are any.
    void answerRequest();
    /// Lets the store work again, and answers all that is still open.
    void catchUp();

private:
    [[nodiscard]] std::string soundAnswerTo(const std::string& url);

    Harness& app_;
    Dice& dice_;
};

} // namespace test

#pragma once

#include "ZQ.h"
#include "ZQConfig.h"
#include "engine/Program.h"

namespace starter {

/// The game. Its members and then its constructor are the start-up sequence.
class StartUp : public engine::Program {
public:
    StartUp(engine::Engine& engine, const engine::Services& services);

    const ZQConfig config;
    ZQ zq;
    ZQLocalNotifications localNotifications;

private:
    void onApplicationEvent(const engine::ApplicationEvent& event);

    engine::Subscription applicationEvents_;
};

/// Subscribe this to the key events wherever the back key must not close the game.
[[nodiscard]] bool captureBackKey(const engine::KeyEvent& event);

/// What a host needs to launch the game.
[[nodiscard]] engine::ProgramInfo programInfo();

} // namespace starter

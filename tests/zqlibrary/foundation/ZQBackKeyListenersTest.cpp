#include "zqlibrary/foundation/ZQBackKeyListeners.h"

#include "engine/core/Error.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

struct ZQBackKeyListenersTest : testing::Test {
    test::Harness app;
    ZQBackKeyListeners keys{app.engine()};
};

TEST_F(ZQBackKeyListenersTest, OneHandlerHoldsTheSlotAndMayHandItOn)
{
    std::string heard;
    keys.addBackKeyListener([&] {
        keys.removeBackKeyListener();
        keys.addBackKeyListener([&] { heard += 'b'; });
        heard += 'a';
    });
    EXPECT_THROW(keys.addBackKeyListener([] {}), engine::Error);

    app.pressBack();
    EXPECT_EQ(heard, "a");
    app.pressBack();
    EXPECT_EQ(heard, "ab");
    EXPECT_FALSE(app.engine().hasExited());
}

TEST_F(ZQBackKeyListenersTest, TheKeyQuitsOnlyWhileTheTitleScreenShows)
{
    keys.addHomeBackKeyListener();
    keys.removeHomeBackKeyListener();
    app.pressBack();
    EXPECT_FALSE(app.engine().hasExited());

    keys.addHomeBackKeyListener();
    app.engine().key({.phase = engine::KeyEvent::Phase::down});
    EXPECT_FALSE(app.engine().hasExited());
    app.engine().key({.phase = engine::KeyEvent::Phase::up});
    EXPECT_TRUE(app.engine().hasExited());
}

} // namespace
} // namespace zq

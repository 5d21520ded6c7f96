#pragma once

#include "tests/support/Harness.h"
#include "zqlibrary/foundation/ZQDevices.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <gmock/gmock.h>

namespace zq {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the adapters to outside services stand on. The services themselves are the desktop's.
struct ServicesFixture : testing::Test {
    explicit ServicesFixture(test::HarnessOptions options = {}) : app{std::move(options)} {}

    static ZQDevices devices(const std::string& name)
    {
        test::FakeSystem system;
        system.platform = name;
        return ZQDevices{system};
    }

    test::Harness app;
    engine::Engine& engine = app.engine();
    const ZQDevices platform{app.system};
    const ZQDevices android = devices("Android");
    const ZQLibraryConfig library{.androidBundle = "com.example.game"};
    ZQTableToFile store{app.files, app.system, app.engine().bus};
    ZQSettingsFile settings{store, engine.bus, app.system, ZQSettingsFileConfig{}};
};

} // namespace zq

#include "zqlibrary/foundation/ZQCallback.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(ZQCallback, AnEmptyFunctionOfEitherKindDoesNothing)
{
    EXPECT_NO_THROW(ZQCallback<int>{std::function<void()>{}}(1));
    EXPECT_NO_THROW(ZQCallback<int>{std::function<void(int)>{}}(1));
}

} // namespace
} // namespace zq

#include "zqlibrary/ui/ZQCaption.h"

#include <fmt/format.h>

namespace zq {

// Fourteen digits hide the rounding errors of sums such as 0.1 + 0.2.
ZQCaption::ZQCaption(double number) : text{fmt::format("{:.14g}", number)} {}

} // namespace zq

/*
 * Derives the visible area from the content size and the visible top left corner, taking opposite
 * margins as equal.
 */
#include "zqlibrary/foundation/ZQScreenDimensions.h"

namespace zq {

// Content 320 wide with a visible left of -20 gives a width of 360 and a right edge of 340. Later
// members read earlier ones, so their declaration order matters.
ZQScreenDimensions::ZQScreenDimensions(const engine::Screen& screen)
    : centerX{screen.content().center().x},
      centerY{screen.content().center().y},
      screenX{screen.visible().left},
      screenY{screen.visible().top},
      screenWidth{screen.content().width() - 2 * screenX},
      screenHeight{screen.content().height() - 2 * screenY},
      screenLeft{screenX},
      screenRight{screenX + screenWidth},
      screenTop{screenY},
      screenBottom{screenY + screenHeight}
{
}

} // namespace zq

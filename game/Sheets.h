#pragma once

#include "game/Constants.h"
#include "game/Library.h"
#include "zqlibrary/ui/ZQImageDescriptor.h"

#include <string>
#include <string_view>

namespace kelvane {

/// One of the game's sprite sheets: `style.newImage(kHudSheet.frame("hand"))`.
struct Sheet {
    std::string_view folder; ///< Of its image.
    std::string_view path;   ///< Of its descriptor.
    std::string_view name;

    [[nodiscard]] std::string imageSheet() const { return std::string{folder}.append(name).append(".png"); }
    [[nodiscard]] std::string sheetInfo() const { return std::string{path}.append(name); }
    [[nodiscard]] ZQSheetFrame frame(std::string_view frameName) const
    {
        return {imageSheet(), sheetInfo(), std::string{frameName}};
    }
};

inline constexpr Sheet kGeneralSheet{generalResourcesFolder, generalResourcesPath, "General-sheet"};
inline constexpr Sheet kHomeSheet{homeResourcesFolder, homeResourcesPath, "Home-sheet"};
inline constexpr Sheet kCreditsSheet{creditsResourcesFolder, creditsResourcesPath, "Credits-sheet"};
inline constexpr Sheet kHudSheet{gameResourcesFolder, gameResourcesPath, "Hud-sheet"};
inline constexpr Sheet kGameOverSheet{gameOverResourcesFolder, gameOverResourcesPath, "GameOver-sheet"};

} // namespace kelvane

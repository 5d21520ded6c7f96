/*
 * Names the sprite sheets and puts together the strings that locate them. A Sheet holds only views
 * of a folder, a path and a name; its methods join them into the image file, the descriptor and a
 * frame when asked, so the sheets themselves can be compile-time constants.
 */
#pragma once

#include "game/Constants.h"
#include "game/Library.h"
#include "zqlibrary/ui/ZQImageDescriptor.h"

#include <string>
#include <string_view>

namespace kelvane {

/// One of the game's sprite sheets: `style.newImage(kHudSheet.frame("hand"))`.
struct Sheet {
    // Nothing is put between the folder and the name, so the folder must end with its own
    // separator; the same goes for `path`. All three are views, so the text behind them must
    // outlive the sheet.
    std::string_view folder; ///< Of its image.
    std::string_view path;   ///< Of its descriptor.
    std::string_view name;

    [[nodiscard]] std::string imageSheet() const { return std::string{folder}.append(name).append(".png"); }
    // Without an extension, unlike the image: the Hud sheet's descriptor name ends in "Hud-sheet"
    // and its image in "Hud-sheet.png".
    [[nodiscard]] std::string sheetInfo() const { return std::string{path}.append(name); }
    [[nodiscard]] ZQSheetFrame frame(std::string_view frameName) const
    {
        return {imageSheet(), sheetInfo(), std::string{frameName}};
    }
};

/// A sheet of the fight's folder.
[[nodiscard]] constexpr Sheet fightSheet(std::string_view name)
{
    return {gameResourcesFolder, gameResourcesPath, name};
}

/// An image file of the fight's folder.
[[nodiscard]] inline std::string fightFile(std::string_view name)
{
    // The name must bring its own extension, as none is added here.
    return std::string{gameResourcesFolder}.append(name);
}

inline constexpr Sheet kGeneralSheet{generalResourcesFolder, generalResourcesPath, "General-sheet"};
inline constexpr Sheet kHomeSheet{homeResourcesFolder, homeResourcesPath, "Home-sheet"};
inline constexpr Sheet kPreGameSheet{preGameResourcesFolder, preGameResourcesPath, "PreGame-sheet"};
inline constexpr Sheet kInventorySheet{inventoryResourcesFolder, inventoryResourcesPath, "Inventory-sheet"};
inline constexpr Sheet kShopSheet{shopResourcesFolder, shopResourcesPath, "Shop-sheet"};
inline constexpr Sheet kCreditsSheet{creditsResourcesFolder, creditsResourcesPath, "Credits-sheet"};
inline constexpr Sheet kHudSheet = fightSheet("Hud-sheet");
inline constexpr Sheet kGameSheet = fightSheet("Game-sheet");
inline constexpr Sheet kGameOverSheet{gameOverResourcesFolder, gameOverResourcesPath, "GameOver-sheet"};

} // namespace kelvane

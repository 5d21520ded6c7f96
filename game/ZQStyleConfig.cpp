#include "game/ZQStyleConfig.h"

#include "game/Sheets.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

using engine::Color;
using engine::kBlack;
using engine::kWhite;

constexpr char kBlockFont[] = "hvd";
constexpr char kHandFont[] = "edo";

constexpr Color kDarkBrown{40, 20, 15};
constexpr Color kBrown{55, 30, 25};
constexpr Color kOutlineInk{35, 24, 43};

/// The least height in pixels of capitals that a player reads with ease.
constexpr double kLeastCapitalPixels = 9;
/// The height of a capital of the hand lettering and of the block lettering, by its size.
constexpr double kHandCapitalShare = 0.58;
constexpr double kBlockCapitalShare = 0.66;

/// The size, or a larger whole one on a screen whose pixels are too few for it, when shown at `shownAt`.
double readable(double size, double density, double shownAt = 1, double capitalShare = kHandCapitalShare)
{
    return std::max(size, std::ceil(kLeastCapitalPixels / (capitalShare * density * shownAt)));
}

ZQStyleList<ZQTextStyle> configZQTextStyle(double density)
{
    return {
        {1, {kBlockFont, 20, kDarkBrown}},
        {2, {kHandFont, 20, kWhite}}, // Captions of the settings and the credits.
        {3, {kHandFont, 15, kWhite}}, // Score rows.
        {4, {kHandFont, 25, kWhite}}, // Totals.
        {5, {kHandFont, 20, kBrown}},
        {6, {kHandFont, 16, kBrown}},
        {7, {kHandFont, 12, {200, 50, 55}}},
        {8, {kBlockFont, 20, kBlack}}, // Fighters' names.
        {9,
         {kBlockFont,
          readable(12, density, 1, kBlockCapitalShare),
          {100, 15, 15}}}, // The high score's caption.
        {10, {kBlockFont, 18, kDarkBrown}},
        {11, {kHandFont, readable(15, density, 0.89), kDarkBrown}}, // Status cards, shown at 0.89.
        {12, {kHandFont, 40, kWhite}},                              // The continue question,
        {13, {kHandFont, 70, kWhite}},                              // and its countdown.
        {14, {kHandFont, readable(15, density), kWhite}},           // Story dialogue.
    };
}

ZQStyleList<ZQBackgroundStyle> configZQBackgroundStyle(const ZQScreenDimensions& screen)
{
    const auto wash = [&](Color color) {
        return ZQBackgroundStyle{.color = color, .width = screen.screenWidth, .height = screen.screenHeight};
    };
    const ZQBackgroundStyle blackboard{.tiled = true,
                                       .image = kGeneralSheet.frame("bg"),
                                       .tileOffsetX = -2,
                                       .tileOffsetY = -2,
                                       .width = screen.screenWidth,
                                       .height = screen.screenHeight};
    return {
        {1, blackboard},
        {2, wash({0, 0, 0, 200})}, // Under the pause and continue overlays.
        {3, {.image = ZQImageFile{std::string{gameResourcesFolder} + "bg.png"}}},
        {4, {.color = kWhite, .width = 640, .height = 640}}, // The flash of a critical hit,
        {5, wash(kWhite)},                                   // and of a plain one.
        {6, wash({255, 45, 45, 190})},
        {7, wash({0, 0, 0, 190})}, // Under the items overlay.
    };
}

/// Four tiled sides between four corners, from the frames whose names begin with `prefix`.
ZQBorderStyle woodenFrame(const std::string& prefix, double inset, engine::Point tileOffset)
{
    const auto side = [&](const char* name) {
        return ZQBorderSide{.image = kGeneralSheet.frame(prefix + "border_" + name),
                            .tiled = true,
                            .tileOffsetX = tileOffset.x,
                            .tileOffsetY = tileOffset.y,
                            .insetLeft = inset,
                            .insetRight = inset,
                            .insetTop = inset,
                            .insetBottom = inset};
    };
    const auto corner = [&](const char* name) {
        return ZQBorderCorner{.image = kGeneralSheet.frame(prefix + "corner_" + name)};
    };
    return {side("top"),       side("right"),      side("bottom"),     side("left"),
            corner("topleft"), corner("topright"), corner("botright"), corner("botleft")};
}

ZQStyleList<ZQBorderStyle> configZQBorderStyle()
{
    const ZQBorderSide hudEdge{.image = kHudSheet.frame("border_top_hud"), .tiled = true, .tileOffsetX = -1};
    return {
        {1, woodenFrame("", 67, {-1, -1})},     // Round the screen.
        {2, woodenFrame("box_", 80, {-2, -1})}, // Round a box.
        {3, {.topBorder = hudEdge}},
    };
}

ZQStyleList<ZQBoxStyle> configZQBoxStyle()
{
    const ZQBoxStyle framedBlackboard{.background = 1, .inset = {6, 6, 6, 6}, .border = 2};
    // One tile is the whole sheet of paper, which is squeezed to the size of the box.
    const ZQBackgroundStyle paper{
        .tiled = true,
        .image = ZQImageFile{std::string{generalResourcesFolder} + "card_paper.png", engine::Size{260, 245}}};
    return {
        {1, framedBlackboard},
        {2, framedBlackboard},
        {3, {.background = paper, .border = ZQBorderStyle{}}},
    };
}

struct Lettering {
    Color color = kWhite;
    double size = 20;
    engine::Point offset{0, -1};
};

ZQButtonStyle button(const Sheet& sheet, std::string defaultImage, std::string overImage,
                     Lettering label = {})
{
    return {.imageSheet = sheet.imageSheet(),
            .sheetInfo = sheet.sheetInfo(),
            .defaultImage = std::move(defaultImage),
            .overImage = std::move(overImage),
            .font = kBlockFont,
            .fontSize = label.size,
            .labelColor = {label.color},
            .xOffset = label.offset.x,
            .yOffset = label.offset.y,
            .emboss = label.color == kWhite};
}

ZQButtonStyle pushButton(const Sheet& sheet, const std::string& name, Lettering label = {})
{
    return button(sheet, name + "_notpressed", name + "_pressed", label);
}

/// A button that looks the same when it is pressed.
ZQButtonStyle sign(const Sheet& sheet, const std::string& name)
{
    return button(sheet, name, name);
}

ZQStyleList<ZQButtonStyle> configZQButtonsStyle()
{
    return {
        {1, pushButton(kGeneralSheet, "bt_style1", {.color = kOutlineInk})},           // BACK, PLAY, NEXT.
        {2, pushButton(kGeneralSheet, "bt_style2")},                                   // The wide ones.
        {3, pushButton(kGeneralSheet, "bt_style3")},                                   // ON.
        {4, pushButton(kGeneralSheet, "bt_style10", {.color = kOutlineInk})},          // OFF.
        {5, pushButton(kGeneralSheet, "bt_style5", {.size = 18, .offset = {12, -1}})}, // Buy for coins,
        {6, pushButton(kGeneralSheet, "bt_style6")},                                   // or in the store.
        {7, sign(kGeneralSheet, "bt_use_notselect")},
        {8, sign(kGeneralSheet, "bt_use_pressed")},
        {9, pushButton(kGeneralSheet, "bt_use")},
        {10, sign(kGeneralSheet, "bt_use_notavailable")},
        {12, pushButton(kGeneralSheet, "bt_facebook")},
        {13, pushButton(kGeneralSheet, "bt_gamecenter")},
        {14, pushButton(kGeneralSheet, "bt_options")},
        {15, pushButton(kHomeSheet, "bt_play")},
        {16, pushButton(kHomeSheet, "bt_shop", {.size = 17, .offset = {0, 18}})},
        {17, pushButton(kHomeSheet, "bt_moregames")},
        {20, pushButton(kHudSheet, "bt_pause")},
        {24, sign(kGameOverSheet, "icon_coffee_mug_on")},
        {25, sign(kGameOverSheet, "icon_coffee_mug_off")},
        {26, sign(kGameOverSheet, "icon_energy_drink_on")},
        {27, sign(kGameOverSheet, "icon_energy_drink_off")},
    };
}

ZQStyleList<ZQHeaderStyle> configZQHeaderStyle()
{
    return {{1,
             {
                 .image = kGeneralSheet.frame("header_bg"),
                 .text = ZQTextStyle{kBlockFont, 20, kWhite},
             }}};
}

ZQStyleList<ZQHolderStyle> configZQHolderStyle(double density)
{
    // Each room ends a little inside its plate's picture; on the coin plate, just clear of the coin.
    // A longer count shrinks as far as it stays readable, and then the plate grows.
    const auto fit = [density](double room, double seam, const ZQTextStyle& text) {
        constexpr double kSteps = 100;
        const double least = kLeastCapitalPixels / (kBlockCapitalShare * density * text.size);
        return ZQHolderFit{
            .room = room, .leastScale = std::min(1.0, std::ceil(least * kSteps) / kSteps), .seam = seam};
    };
    const ZQTextStyle highScore{kBlockFont, 16, kOutlineInk};
    const ZQTextStyle coins{kBlockFont, 16, kWhite};
    const ZQTextStyle amount{kBlockFont, 18, kWhite};
    return {
        {1,
         {.image = kGeneralSheet.frame("holder_bg_highscore"),
          .text = highScore,
          .yOffset = 9,
          .fit = fit(88, 0, highScore)}},
        {2,
         {.image = kGeneralSheet.frame("holder_bg_coins"),
          .text = coins,
          .xOffset = 39,
          .yOffset = 1,
          .referencePoint = engine::ReferencePoint::centerRight,
          .fit = fit(57, -12, coins)}},
        {3, {.image = kGeneralSheet.frame("holder_bg_amount"), .text = amount, .fit = fit(38, -3, amount)}},
    };
}

ZQStyleList<ZQScrollViewStyle> configZQScrollViewStyle()
{
    const auto mask = std::string{generalResourcesFolder} + "mask_settings.png";
    return {{1, {.hideBackground = true, .maskFile = mask}}};
}

ZQStyleList<ZQTableViewStyle> configZQTableView()
{
    // Without a mask the cards show from edge to edge, however wide the screen is.
    return {{1, {.orientation = ZQAxis::horizontal, .xOffset = 10}}};
}

ZQStyleList<ZQCellStyle> configZQCellStyle()
{
    return {{1,
             {.boxStyle = 3,
              .titleStyle = 1,
              .descriptionStyle = 6,
              .buyCoinsButtonStyle = 5,
              .buyIAPButtonStyle = 6,
              .amountHolderStyle = 3,
              .checkboxStyle1 = 7,
              .checkboxStyle2 = 8,
              .useButtonDefaultStyle = 9,
              .useButtonSelectedStyle = 8,
              .useButtonDisabledStyle = 10}}};
}

} // namespace

ZQStyleConfig configZQStyle(const ZQScreenDimensions& screen, double density)
{
    return {
        .text = configZQTextStyle(density),
        .background = configZQBackgroundStyle(screen),
        .border = configZQBorderStyle(),
        .header = configZQHeaderStyle(),
        .scrollView = configZQScrollViewStyle(),
        .buttons = configZQButtonsStyle(),
        .box = configZQBoxStyle(),
        .tableView = configZQTableView(),
        .cell = configZQCellStyle(),
        .holder = configZQHolderStyle(density),
        .gameTitle = kHomeSheet.frame("game_title"),
        .logo = {kCreditsSheet.frame("logo_vorlane"), kCreditsSheet.frame("logo_brenvik")},
    };
}

} // namespace kelvane

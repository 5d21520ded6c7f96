/*
 * Builds the whole results screen in the constructor, then reacts to its buttons and to overlays
 * that close over it. The score, victory and completion flags are copied from the game state
 * before the constructor body runs, so they go on describing the finished fight after the run has
 * moved to its next level. The results are laid out by measuring: the life panel and the buttons
 * fix the space for a scroll window, and the score lines decide how much of it is used.
 */
#include "game/Screens/ScreenGameOver/ScreenGameOver.h"

#include "game/Choices.h"
#include "game/Screens/ScreenGame/Character.h"
#include "game/Screens/ScreenGame/GameConfiguration.h"
#include "game/Screens/ScreenGame/LifeBar.h"
#include "game/Screens/ScrollWindow.h"
#include "game/Sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace kelvane {

namespace {

constexpr double kScoreRowSpacing = 20;
/// Between the window of the score lines and what lies above and below it.
constexpr double kWindowGap = 4;
/// Left below the last line when the list has scrolled to its end.
constexpr double kEndGap = 4;
/// The rating prompt hears of completed ladders in a cycle of this length.
constexpr int kRatingCycle = 3;

/// A chalk arrowhead that points down, to the score lines that lie below the window.
std::unique_ptr<engine::Group> newScrollHint()
{
    auto hint = std::make_unique<engine::Group>();
    // The left stroke is centred at -3.5 and tilted by 40, the right one mirrors it. Half a stroke
    // reaches about 4.2 sideways, so the inner ends overlap slightly and close the tip.
    for (const double side : {-1, 1}) {
        auto& stroke = hint->add<engine::Rect>(engine::Size{11, 2}, engine::kWhite, 1);
        stroke.setPosition({3.5 * side, 0});
        stroke.setRotation(-40 * side);
    }
    return hint;
}

} // namespace

ScreenGameOver::ScreenGameOver(const GameContext& context, const GameOverParams& params) : MenuScreen{context}
{
    // This comes before the next opponent is looked up, so that the lookup sees the run at its new
    // level. The victory_ and complete_ flags are already fixed and do not change with it.
    if (victory_)
        gameState().levels().goToNextLevel();
    recordOutcome(params);

    addBackground();
    addResults(params);
    // Completion is tested first, since a finished ladder has no further fight to announce. A
    // defeat shows neither panel.
    if (complete_)
        addNextOpponent(kCharacterJanitor, "SOON...");
    else if (victory_)
        addNextOpponent(GameConfiguration::newParams(context).player2Params.id, "NEXT UP!");
    addFrame();
    addHeader(victory_ ? "YOU WIN!" : "GAME OVER");
    addHighScore(params.highScore);
    addCoinHolder();
    addButtons();
}

void ScreenGameOver::recordOutcome(const GameOverParams& params)
{
    ZQAnalytics& analytics = zq().analytics;
    analytics.recordEvent(fmt::format("gameOver-{}", zq().scoreNormalizer.normalize(params.totalScore)));
    if (complete_) {
        // The remainder keeps the logged number between 0 and 2, so counts that are three apart,
        // such as 3 and 6, are logged alike.
        zq().rating.logEvent(kCompletedGame, zq().settings.increment(kCompletedGame) % kRatingCycle);
        analytics.recordEvent("GameWin - " + runName());
    } else if (!victory_) {
        // The level is still that of the lost fight, because only a victory moves the run on. A
        // victory that does not complete the run records nothing beyond the score event above.
        analytics.recordEvent(fmt::format("GameEnd -{} - {}", runName(), gameState().level().levelHandicap));
    }
}

std::string ScreenGameOver::runName() const
{
    return nameOf(currentCharacter(zq().settings)) + " - " + nameOf(currentGameMode(zq().settings));
}

void ScreenGameOver::addResults(const GameOverParams& params)
{
    // The life panel stays put. The power-ups and the score lines go into a window between it and
    // the buttons, which scrolls when they do not all fit, with a cue at its bottom edge for as long
    // as any of them lies below.
    const engine::Point panelAt{screen().centerX, screen().centerY - 70};
    auto panel = newLifePanel();
    // The panel's bounds are relative to its own origin, so its position is added to get a height
    // on the screen.
    const double windowTop = panelAt.y + panel->localBounds().value().bottom + kWindowGap;
    // This is the upper edge of the ITEMS button. The 40 and the style 2 repeat what addButtons
    // gives that button, so a change there has to be made here as well.
    const double buttonsTop = screen().screenBottom - 40 - style().getButtonParamsForStyle(2).size.height / 2;
    engine::Bounds window{screen().screenLeft, windowTop, screen().screenRight, buttonsTop - kWindowGap};

    const ZQScrollViewStyle look{.hideBackground = true,
                                 .maskFile = std::string{gameOverResourcesFolder} + "mask_game_over.png"};
    auto lines = std::make_unique<engine::Group>();
    // Turns an offset from the screen's centre into a position inside the window. It depends on
    // the window's top left corner, which stays fixed when the bottom is moved later.
    const auto at = [&](double yOffset) {
        return engine::Point{screen().centerX, screen().centerY + yOffset} - window.topLeft();
    };
    powerUpHolder_ = &lines->insert(std::make_unique<PowerUpIndicator>(style(), gameState()), at(-10));
    lines->insert(newScoreLine({"SCORE", totalScore_}, 4), at(45));
    // Individual scores start at 80 and go down in steps of 20. With two of them y ends at 120,
    // and the coins go to 140, which leaves one row empty above them.
    double y = 80;
    for (const auto& score : params.scores) {
        lines->insert(newScoreLine(score, 3), at(y));
        y += kScoreRowSpacing;
    }
    if (params.coins)
        lines->insert(newScoreLine({"COINS EARNED", *params.coins}, 4), at(y + kScoreRowSpacing));

    // The window is captured by reference, so each call uses the bounds as they are at that
    // moment, including a bottom that was moved up since the last call.
    const auto newWindow = [&](std::optional<engine::Size> scrollSize) {
        auto view = style().newScrollView({.style = look,
                                           .top = window.top,
                                           .left = window.left,
                                           .width = window.width(),
                                           .height = window.height(),
                                           .scrollSize = scrollSize});
        // Fits the mask's height to the window: a mask 200 high over a window of 150 is scaled by
        // 0.75.
        view->setMaskScaleY(window.height() / view->mask().value().size.height);
        return view;
    };
    // This view exists only to be measured and is gone at the end of the statement. The open part
    // is in the window's own coordinates, the same as those of the lines.
    engine::Bounds open = openPartOf(*newWindow({}));
    // The lines have to be measured before they are moved into the scroll view, after which this
    // pointer is empty.
    const double linesEnd = lines->localBounds().value().bottom;
    if (linesEnd > open.bottom) {
        // The window ends just below the last line that it shows whole, so that none starts out cut
        // in half. The mask stretches with the window, so its open share of the height stays.
        double lastWhole = open.top;
        for (const auto& line : lines->children())
            if (const double bottom = line->contentBounds().bottom; bottom + kEndGap <= open.bottom)
                lastWhole = std::max(lastWhole, bottom);
        // Say the window is 200 high and open down to 180, and the last whole line ends at 130.
        // The new height is 134 * 200 / 180, about 149, of which the same nine tenths are open,
        // down to 134.
        window.bottom = window.top + (lastWhole + kEndGap) * window.height() / open.bottom;
        open = openPartOf(*newWindow({}));
    }
    // At its end the list stops a little above the faded foot of the window.
    const double scrollHeight = std::max(window.height(), linesEnd + kEndGap + window.height() - open.bottom);
    auto& scrollView = insert(newWindow(engine::Size{window.width(), scrollHeight}));
    scrollView.content().insert(std::move(lines));
    insert(std::move(panel), panelAt);

    // In the faded strip at the foot of the window, as far from the lines as it can be.
    auto& hint = insert(newScrollHint());
    hint.setId("scrollHint");
    hint.setPosition({screen().centerX, window.bottom - hint.localBounds().value().bottom - 1});
    // The callback outlives this method, so the two measurements are copied into it, while the
    // hint and the view are referred to where they live in the screen. In the example the hint
    // shows at the start, as 210 lies beyond 134, and hides at the end, where 130 does not.
    const auto showHint = [&hint, &scrollView, linesEnd, openEnd = open.bottom] {
        hint.setVisible(linesEnd - scrollView.scrollPosition().y > openEnd);
    };
    // Sets the hint's first state, before any scrolling has taken place.
    showHint();
    scrollView.setOnScroll(showHint);
}

std::unique_ptr<engine::Group> ScreenGameOver::newLifePanel()
{
    auto panel = std::make_unique<engine::Group>();
    panel->insert(style().newImage(kGameOverSheet.frame("bg_life_bar_endgame")));
    // A state that holds no life values gives an empty bar. The bar is remembered so that
    // overlayEnded can update it.
    lifeBar_ = &panel->insert(
        newLifeBar(zq(), gameState().currentLife().value_or(0), gameState().totalLife().value_or(0)),
        {10, 0});
    panel->insert(Character::newGameOverThumb(style(), currentCharacter(zq().settings)), {-73, -5});
    return panel;
}

std::unique_ptr<engine::Group> ScreenGameOver::newScoreLine(const GameOverParams::Score& score,
                                                            int textStyle) const
{
    using enum engine::ReferencePoint;
    auto line = std::make_unique<engine::Group>();
    // The name ends 5 left of the middle and the value starts 5 right of it, so lines of any
    // length share one central gutter.
    line->insert(anchored(style().newText({.style = textStyle, .label = score.name}), centerRight), {-5, 0});
    line->insert(anchored(style().newText({.style = textStyle, .label = score.value}), centerLeft), {5, 0});
    return line;
}

void ScreenGameOver::addNextOpponent(CharacterId opponent, const char* caption)
{
    auto& panel = add<engine::Group>();
    panel.setPosition({screen().screenRight - 70, screen().centerY - 10});
    panel.insert(style().newImage(kGameOverSheet.frame("paper_nextenemy"))).setScale(0.75);
    panel.insert(style().newText({.style = 8, .label = caption, .position = {5, -35}})).setScale(0.9);
    panel.insert(Character::newGameOverThumb(style(), opponent), {5, 14}).setId(nameOf(opponent));
}

void ScreenGameOver::addHighScore(int highScore)
{
    auto& plate = insert(style().newHolder(
        {.style = 1, .label = highScore, .position = {screen().screenLeft + 60, topRowY()}}));
    plate.setId("highScore");
    plate.insert(style().newText({.style = 9, .label = "HIGHSCORE", .position = {0, -6}}));
}

void ScreenGameOver::addButtons()
{
    addButton({.id = "btMenu",
               .style = 1,
               .label = "HOME",
               .onRelease = [this] { homeButtonEvent(); },
               .position = {screen().screenLeft + 68, screen().screenBottom - 39}});
    addButton({.id = "btNext",
               .style = 1,
               .label = "NEXT",
               .onRelease = [this] { nextButtonEvent(); },
               .position = {screen().screenRight - 68, screen().screenBottom - 39}});
    addButton({.id = "btBack",
               .style = 2,
               .label = "ITEMS",
               .onRelease = [this] { inventoryButtonEvent(); },
               .position = {screen().centerX, screen().screenBottom - 40}});
    addButton({.id = "btFacebook",
               .style = 12,
               .onRelease = [this] { facebookButtonEvent(); },
               .position = {screen().screenLeft + 60, screen().centerY - 52}});
}

void ScreenGameOver::enter()
{
    if (zq().ads.shouldShowAds()) {
        zq().chartboost.adsEnabled(true);
        zq().chartboost.showInterstitial("GameOverScreen");
    }
    // The fight and story music is stopped before the menu music starts, so that they do not play
    // over each other.
    for (const char* music : {kBGMIntroGame, kBGMLoopGame, kBGMStory})
        zq().audio.stopSound(music);
    zq().audio.playSound(kBGMMenu);
    MenuScreen::enter();
}

void ScreenGameOver::exit()
{
    // Runs whether or not enter switched the adverts on.
    zq().chartboost.adsEnabled(false);
    zq().ads.hide();
    MenuScreen::exit();
}

void ScreenGameOver::overlayEnded(std::string_view name)
{
    // An item used in the inventory overlay can change the life or the active power-up, so both
    // displays are read afresh from the game state. Both pointers were set by addResults during
    // construction.
    lifeBar_->setValue(gameState().currentLife().value_or(0), true);
    powerUpHolder_->updateActivePowerUp();
    MenuScreen::overlayEnded(name);
}

void ScreenGameOver::homeButtonEvent()
{
    // Answers are compared with the button's place in the list below, counted from one, so
    // reordering the labels means changing this number too.
    constexpr int kConfirm = 2;
    playClick();
    zq().engine.dialogs.showAlert({.title = "Are you sure?",
                                   .message = "You will lose your current progress on the match.",
                                   .buttons = {"Cancel", "Confirm"},
                                   .onAnswer = guard([this](int button) {
                                       if (button == kConfirm)
                                           scenes().gotoScene(homeScreenModule, crossFade(500ms));
                                   })});
}

void ScreenGameOver::nextButtonEvent()
{
    playClick();
    zq().analytics.recordEvent("GameOverNext");
    // Only a victory with fights still ahead continues the run. After a defeat or a completed
    // ladder the player goes back to choosing a game mode.
    scenes().gotoScene(victory_ && !complete_ ? gameScreenModule : preGameScreenModule);
}

void ScreenGameOver::inventoryButtonEvent()
{
    playClick();
    scenes().showOverlay(inventoryScreenModule);
}

void ScreenGameOver::facebookButtonEvent()
{
    playClick();
    zq().analytics.recordEvent("facebook-score");
    zq().fb.postToWall(zq().config.configZQFB.shareScore.withScore(totalScore_));
}

} // namespace kelvane

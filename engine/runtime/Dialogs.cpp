/*
 * Shows alerts and a busy spinner, each over a veil that takes the touches, and claims keys while
 * an alert or a view that captured the back key is there. The alert at the front of `alerts_` is
 * the one on screen: `showAlert` shows it if no other was waiting, and `answer` removes it and
 * brings up the next. Keys go to an open alert first, then to the latest view that captured the
 * back key.
 */
#include "engine/runtime/Dialogs.h"

#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Timers.h"
#include "engine/widgets/Button.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr Color kVeil{0, 0, 0, 130};
constexpr Color kPaper{251, 251, 253};
constexpr Color kInk{28, 30, 38};
constexpr Color kSoftInk{66, 70, 84};
constexpr Color kButtonInk{22, 78, 168};
constexpr double kCornerRadius = 12;
constexpr double kColumnWidth = 264;
constexpr double kPadding = 16;
constexpr double kGap = 8;
constexpr double kButtonHeight = 36;

/// An alert's title, message and buttons in a column on a card.
class AlertCard : public Group {
public:
    AlertCard(const Alert& alert, const Resources& resources, const std::function<void(int)>& answer)
    {
        addParagraph(alert.title, resources.font(kSystemFontBold, 16), kInk);
        addParagraph(alert.message, resources.font(kSystemFont, 13), kSoftInk);
        bottom_ += kGap / 2;
        addButtons(alert.buttons, resources.font(kSystemFontBold, 14), answer);

        // The last row left a gap below it, which is taken off before the padding is added. The
        // card's size is known only now, so it is added last and sent behind the rows.
        const Bounds card{-kPadding, -kPadding, kColumnWidth + kPadding, bottom_ - kGap + kPadding};
        add<Rect>(card, kPaper, kCornerRadius).toBack();
        setReferencePoint(ReferencePoint::center);
    }

private:
    void addParagraph(const std::string& words, const Font& font, Color color)
    {
        // Even an empty text lays out one line, which would leave a hole in the column.
        if (words.empty())
            return;
        auto& text = add<Text>(words, font, TextOptions{color, Size{kColumnWidth, 0}, TextAlign::center});
        text.setReferencePoint(ReferencePoint::topLeft);
        text.setPosition({0, bottom_});
        bottom_ += text.height() + kGap;
    }

    void addButtons(const std::vector<std::string>& labels, const Font& font,
                    const std::function<void(int)>& answer)
    {
        constexpr double kHalfWidth = (kColumnWidth - kGap) / 2;
        // Two buttons share a row when each label is at most 128 - 8 = 120 wide. Otherwise every
        // button takes the full column.
        const bool sideBySide =
            labels.size() == 2 && std::ranges::all_of(labels, [&](const std::string& label) {
                return Text{label, font}.width() <= kHalfWidth - kGap;
            });
        const Size size{sideBySide ? kHalfWidth : kColumnWidth, kButtonHeight};
        const Point step = sideBySide ? Point{size.width + kGap, 0} : Point{0, size.height + kGap};

        // Side by side, the centres stand at x 64 and 200. Stacked, they share x 132 and lie 44
        // apart.
        Point center = Bounds::at({0, bottom_}, size).center();
        int number = 0;
        for (const std::string& label : labels) {
            auto onRelease = [answer, button = ++number](const Button::Event&) { answer(button); };
            add<Button>(Button::Options{.size = size,
                                        .label = label,
                                        .font = font,
                                        .labelColor = {kButtonInk},
                                        .callbacks = {.onRelease = std::move(onRelease)}})
                .setPosition(center);
            bottom_ = center.y + size.height / 2 + kGap;
            center = center + step;
        }
    }

    double bottom_ = 0;
};

/// A wheel of spokes that turns on a dark plate.
std::unique_ptr<Group> makeSpinner(EventBus& bus)
{
    constexpr int kSpokes = 12;
    constexpr Milliseconds kTimePerSpoke{80};

    auto spinner = std::make_unique<Group>();
    spinner->add<Rect>(Size{72, 72}, Color{20, 22, 28, 220}, kCornerRadius);
    auto& wheel = spinner->add<Group>();
    for (int index = 0; index < kSpokes; ++index) {
        auto& spoke = wheel.add<Rect>(Size{3.5, 11}, kWhite, 1.75);
        // The reference point lies 15 from the spoke's middle and is placed on the hub, so the
        // rotation swings each spoke out to its own place, 30 degrees from the last.
        spoke.setReference({0, 15});
        spoke.setPosition({});
        spoke.setRotation(index * 360.0 / kSpokes);
        spoke.setAlpha((index + 1.0) / kSpokes);
    }
    wheel.keep(bus.subscribe<FrameEvent>([&wheel, kTimePerSpoke](const FrameEvent& frame) {
        // Rounding down makes the wheel jump by a whole spoke, 30 degrees, every 80 ms, so a full
        // turn takes 960 ms.
        wheel.setRotation(std::floor(frame.time / kTimePerSpoke) * 360 / kSpokes);
    }));
    return spinner;
}

} // namespace

Dialogs::Dialogs(Stage& stage, Group& layer, const Bounds& screen, const Resources& resources, EventBus& bus,
                 const Timers& timers)
    : stage_{stage},
      screen_{screen},
      resources_{resources},
      bus_{bus},
      timers_{timers},
      serviceLayer_{layer.add<Group>()},
      indicatorLayer_{layer.add<Group>()},
      alertLayer_{layer.add<Group>()}
{
}

void Dialogs::showAlert(Alert alert)
{
    if (alert.buttons.empty())
        alert.buttons = Alert{}.buttons;
    alerts_.push_back(std::move(alert));
    if (alerts_.size() == 1)
        showNextAlert();
}

void Dialogs::setActivityIndicator(bool shown)
{
    if (shown == isActivityIndicatorShown())
        return;
    if (shown)
        indicator_ = showModally(indicatorLayer_, makeSpinner(bus_), kTransparent);
    else
        indicatorLayer_.removeChildren();
}

void Dialogs::captureBackKey(DisplayObject& view, std::function<void()> onBack)
{
    backKeyHolders_.push_back({view, std::move(onBack)});
}

bool Dialogs::takeKey(const KeyEvent& key)
{
    // A view can go away without giving the key back, so its holder is dropped before it can claim
    // one.
    std::erase_if(backKeyHolders_, [](const BackKeyHolder& holder) { return !holder.view; });
    if (alerts_.empty() && backKeyHolders_.empty())
        return false;
    // Other keys, and the press of the back key, are swallowed so that nothing below acts on them.
    if (key.key != Key::back || key.phase != KeyEvent::Phase::up)
        return true;

    if (!alerts_.empty())
        answer(1);
    else if (const auto onBack = backKeyHolders_.back().onBack) // A copy, since it may open another page.
        onBack();
    return true;
}

// Waiting alerts are dropped without calling their listeners. Holders of the back key stay until
// `takeKey` finds their views gone.
void Dialogs::clear()
{
    alerts_.clear();
    for (Group* layer : {&serviceLayer_, &indicatorLayer_, &alertLayer_})
        layer->removeChildren();
}

Group& Dialogs::showModally(Group& layer, std::unique_ptr<Group> view, Color veil)
{
    // Touches already under way would otherwise go on below the veil.
    stage_.cancelTouches(timers_.now());
    layer.add<Rect>(screen_, veil).consumeTouches();
    return layer.insert(std::move(view), screen_.center());
}

void Dialogs::showNextAlert()
{
    auto card =
        std::make_unique<AlertCard>(alerts_.front(), resources_, [this](int button) { answer(button); });
    // This only ever shrinks: on a screen 320 high, a card of 380 gets (320 - 16) / 380 = 0.8.
    card->setScale(std::min(1.0, (screen_.height() - kPadding) / card->height()));
    showModally(alertLayer_, std::move(card), kVeil);
}

void Dialogs::answer(int button)
{
    // The callback is taken out before its alert is destroyed, and called last, when the queue and
    // the screen agree again. It can then show another alert or clear them all.
    const auto onAnswer = std::move(alerts_.front().onAnswer);
    alerts_.pop_front();
    alertLayer_.removeChildren();
    if (!alerts_.empty())
        showNextAlert();
    if (onAnswer)
        onAnswer(button);
}

} // namespace engine

/*
 * Shows a character's portrait and punch line beside a column of attribute meters. An attribute
 * travels as a pointer to a member, which serves to find its look, to read the base points and to
 * read the bonus. The constructor sets each bar at the base points and then raises it by the
 * bonus, so the bonus is seen to grow.
 */
#include "game/Screens/ScreenGame/StatusImage.h"

#include "game/Screens/ScreenGame/Cast.h"
#include "game/Sheets.h"

#include <algorithm>

namespace kelvane {

namespace {

using engine::Color;

struct MeterLook {
    StatusImage::Attribute attribute;
    const char* shortName;
    Color label;
    Color bar;
    Color bonus;
};

constexpr MeterLook kMeterLooks[] = {
    {&Attributes::attack, "ATK", {150, 10, 10}, {180, 5, 5}, {240, 65, 50}},
    {&Attributes::defense, "DEF", {10, 95, 150}, {10, 95, 150}, {70, 180, 235}},
    {&Attributes::dexterity, "DEX", {195, 90, 10}, {195, 90, 10}, {240, 190, 65}},
    {&Attributes::luck, "LUK", {85, 145, 10}, {85, 145, 10}, {165, 230, 85}},
};

constexpr Color kMeterBackground{0, 0, 0, 50};
constexpr engine::Size kMeterSize{62, 12};
constexpr int kTextStyle = 11;

} // namespace

StatusImage::StatusImage(ZQ& zq, const Options& options) : points_{castMember(options.id).points}
{
    insert(zq.style.newImage(fightSheet("CharacterThumb").frame(castMember(options.id).statusImage)), {});
    insert(zq.style.newText({.style = kTextStyle, .label = "STATUS", .position = {105, -55}}));
    // Rows are 17 apart, so four of them stand at -35, -18, -1 and 16, clear of the punch line at
    // 45.
    engine::Point row{85, -35};
    for (const Attribute attribute : options.attributeOrder) {
        addMeter(zq, attribute, row);
        row.y += 17;
    }
    insert(zq.style.newText({.style = kTextStyle,
                             .label = '"' + options.punchLine + '"',
                             .position = {110, 45},
                             .width = 125,
                             .align = engine::TextAlign::center}));

    setReferencePoint(engine::ReferencePoint::center);
    // This has to follow the loop, which fills meters_; any earlier it would find no bars to
    // raise.
    addStatusBonus(options.statusBonus);
}

void StatusImage::addMeter(ZQ& zq, Attribute attribute, engine::Point position)
{
    // Each attribute in the requested order needs a row in kMeterLooks, since the result is
    // dereferenced without a test for the end.
    const auto& look = *std::ranges::find(kMeterLooks, attribute, &MeterLook::attribute);
    auto& meter = add<engine::Group>();
    meter.setPosition(position);

    auto& label = meter.insert(zq.style.newText({.style = kTextStyle, .label = look.shortName}));
    label.setColor(look.label);
    // Anchored on the right, labels of different widths all end at the same distance from their
    // bars.
    label.setReferencePoint(engine::ReferencePoint::centerRight);
    label.setX(-3);

    // The upper layer has no speed, so it stays at the base value while the bonus glides out beneath it.
    auto& bar = meter.add<ZQLoadingBar>(
        zq.engine, zq.style, zq.transitionImproved,
        ZQLoadingBar::Options{.initialValue = static_cast<double>(points_.*attribute),
                              .maxValue = 16,
                              .position = {34, 0},
                              .backgroundImage = coloredRect(kMeterSize, kMeterBackground),
                              .fillImages = {{.image = coloredRect(kMeterSize, look.bonus), .speed = 0.4},
                                             {.image = coloredRect(kMeterSize, look.bar), .speed = 0}},
                              .mask = fightFile("mask_status_bar.png"),
                              .speed = 0.05,
                              .transition = easing::outExpo});
    meters_.push_back({attribute, bar});
}

// Each value is worked out from the base points and not from what the bar shows, so a later call
// replaces the bonus instead of adding to it. With a base of 5, a bonus of 3 gives 8 of the 16,
// and a following bonus of 1 gives 6.
void StatusImage::addStatusBonus(const Attributes& bonus)
{
    for (const auto& [attribute, bar] : meters_)
        bar.setValue(points_.*attribute + bonus.*attribute, true);
}

} // namespace kelvane

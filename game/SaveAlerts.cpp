/*
 * Turns the file store's events into alerts. A failed save alerts at once, unless the player has
 * already been told. Damage goes through a queue, which tellDamage empties into one alert when
 * neither the start-up nor a suspension holds it back.
 */
#include "game/SaveAlerts.h"

#include "engine/core/Events.h"

#include <algorithm>
#include <string_view>

namespace kelvane {

namespace {

std::string filledIn(std::string text, std::string_view placeholder, std::string_view by)
{
    // Replaces the first occurrence only; a text without the placeholder comes back unchanged.
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), by);
    return text;
}

} // namespace

SaveAlerts::SaveAlerts(engine::EventBus& bus, engine::Dialogs& dialogs, SaveAlertsConfig config)
    : dialogs_{dialogs}, config_{std::move(config)}
{
    failures_ = bus.subscribe<SaveFailed>([this](const SaveFailed& failure) {
        // Sets the flag and tests its former value in one step, so later failures stay silent
        // until everything is saved again.
        if (std::exchange(toldUnsaved_, true))
            return;
        // A copy, so that the configured text keeps its placeholder for the next alert.
        auto alert = config_.unsaved;
        alert.message = filledIn(alert.message, "{reason}", failure.reason.message());
        dialogs_.showAlert(std::move(alert));
    });
    restorations_ = bus.subscribe<SaveRestored>([this](const SaveRestored& restored) {
        if (restored.allSaved)
            toldUnsaved_ = false;
    });
    damage_ = bus.subscribe<SaveDamaged>([this](const SaveDamaged& damage) {
        untold_.push_back(damage);
        tellDamage();
    });
    // Made before the saves' owners, it hears of a suspension before they save.
    suspensions_ = bus.subscribe<engine::ApplicationEvent>([this](const engine::ApplicationEvent& event) {
        using enum engine::ApplicationEvent::Type;
        if (event.type == suspend)
            suspended_ = true;
        if (event.type == resume) {
            suspended_ = false;
            tellDamage();
        }
    });
}

void SaveAlerts::startUpIsOver()
{
    startingUp_ = false;
    tellDamage();
}

void SaveAlerts::tellDamage()
{
    if (startingUp_ || suspended_ || untold_.empty())
        return;

    const auto whole = [](const SaveDamaged& damage) { return damage.damage == SaveDamage::wholeFile; };
    const bool anyWhole = std::ranges::any_of(untold_, whole);
    const bool allWhole = std::ranges::all_of(untold_, whole);
    // One whole file and one file with reset values give anyWhole without allWhole, and so the
    // text for both.
    const auto& text = allWhole   ? config_.setAside
                       : anyWhole ? config_.valuesResetAndSetAside
                                  : config_.valuesReset;

    std::string copies;
    // The exchange empties the queue, so no damage is told twice.
    for (const auto& damage : std::exchange(untold_, {}))
        copies += (copies.empty() ? "" : "\n\n") + damage.copy;
    dialogs_.showAlert({.title = config_.damagedTitle, .message = filledIn(text, "{copies}", copies)});
}

} // namespace kelvane

#include "zqlibrary/services/ZQRating.h"

#include "engine/core/Error.h"
#include "engine/core/Events.h"
#include "engine/core/Url.h"
#include "engine/services/OutsideInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace zq {
namespace {

constexpr int kRateButton = 2;

constexpr std::pair<const char*, int ZQDate::*> kDateFields[]{
    {"year", &ZQDate::year}, {"month", &ZQDate::month},   {"day", &ZQDate::day},
    {"hour", &ZQDate::hour}, {"minute", &ZQDate::minute}, {"second", &ZQDate::second},
};

std::optional<ZQDate> dateFrom(const nlohmann::json& record)
{
    ZQDate date;
    for (const auto& [name, field] : kDateFields) {
        const auto value = table::valueAt<int>(record, name);
        if (!value)
            return std::nullopt;
        date.*field = *value;
    }
    return date;
}

nlohmann::json recordOf(const ZQDate& date)
{
    nlohmann::json record;
    for (const auto& [name, field] : kDateFields)
        record[name] = date.*field;
    return record;
}

} // namespace

std::string androidStorePage(const std::string& package)
{
    return package.empty() ? "" : "market://details?id=" + engine::percentEncode(package);
}

std::string iOSReviewPage(const std::string& storeHost, const std::string& appstoreID)
{
    return engine::joinUrl(storeHost, "WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" +
                                          engine::percentEncode(appstoreID) +
                                          "&pageNumber=0&sortOrdering=1&type=Purple+Software");
}

ZQRating::ZQRating(engine::EventBus& bus, engine::Dialogs& dialogs, engine::System& system,
                   ZQSettingsFile& settings, const ZQDevices& platform,
                   const std::optional<ZQRatingConfig>& config)
    : bus_{bus}, dialogs_{dialogs}, system_{system}, settings_{settings}, platform_{platform}
{
    engine::require(config.has_value(), "ERROR : configZQRating - configZQRating not found!");
    config_ = *config;
    loadStatus();
    init();
}

void ZQRating::init()
{
    if (!dueDate_)
        resetDaysEvent();
    uses_ = bus_.subscribe<engine::ApplicationEvent>([this](const engine::ApplicationEvent& event) {
        using enum engine::ApplicationEvent::Type;
        if (event.type == start || event.type == resume)
            logEvent(kEventUses);
    });
}

void ZQRating::logEvent(const std::string& name, std::optional<int> value)
{
    int& stored = events_[name];
    stored = value.value_or(std::min(stored, std::numeric_limits<int>::max() - 1) + 1);
    keepStatus();
    if (const auto trigger = dueTrigger())
        displayRateAlert(*trigger);
}

void ZQRating::displayRateAlert(const std::string& trigger)
{
    // The trigger stays due until the player answers, so each resume would queue another prompt.
    if (rated_ || std::exchange(prompting_, true))
        return;
    const auto onAnswer = [this, trigger](int button) {
        prompting_ = false;
        if (button == kRateButton)
            rate();
        else if (trigger == kEventDays)
            resetDaysEvent();
        else
            resetEvent(trigger);
    };
    dialogs_.showAlert({.title = config_.title,
                        .message = config_.message,
                        .buttons = {config_.rateLaterButton, config_.rateButton},
                        .onAnswer = lifetime_.guard(onAnswer)});
}

void ZQRating::rate()
{
    if (!engine::openLink(system_, platform_.android ? config_.androidURL : config_.iOSURL))
        dialogs_.showAlert({config_.title, "The store page could not be opened.", {"Ok"}});
    rated_ = true;
    inSettings_ = true;
    keepStatus();
}

void ZQRating::reset()
{
    rated_ = false;
    std::erase_if(events_, [this](const auto& event) {
        return event.first == kEventUses || config_.customEvents.contains(event.first);
    });
    resetDaysEvent();
}

void ZQRating::resetEvent(const std::string& name)
{
    events_.erase(name);
    keepStatus();
}

void ZQRating::resetDaysEvent()
{
    dueDate_.reset();
    if (config_.daysToPrompt) {
        dueDate_ = ZQDate::local(system_.wallClock());
        dueDate_->day += *config_.daysToPrompt;
    }
    keepStatus();
}

void ZQRating::loadStatus()
{
    const auto& status = settings_.readJson(kZQRatingStatus);
    inSettings_ = status.is_object();
    if (!inSettings_)
        return;
    rated_ = table::valueAt<bool>(status, kApplicationRated).value_or(false);
    dueDate_ = dateFrom(table::at(status, kEventDays));
    for (const auto& entry : status.items())
        if (const auto value = table::as<int>(entry.value()))
            events_[entry.key()] = *value;
}

void ZQRating::keepStatus()
{
    if (!inSettings_)
        return;
    nlohmann::json status = events_;
    status[kApplicationRated] = rated_;
    if (dueDate_)
        status[kEventDays] = recordOf(*dueDate_);
    settings_.writeJson(kZQRatingStatus, status);
}

std::optional<std::string> ZQRating::dueTrigger() const
{
    if (dueDate_ && dueDate_->asLocal() <= system_.wallClock())
        return kEventDays;
    if (config_.usesToPrompt && hasValue(kEventUses, *config_.usesToPrompt))
        return kEventUses;
    for (const auto& [name, values] : config_.customEvents)
        for (const int value : values)
            if (hasValue(name, value))
                return name;
    return std::nullopt;
}

bool ZQRating::hasValue(const std::string& event, int value) const
{
    const auto found = events_.find(event);
    return found != events_.end() && found->second == value;
}

} // namespace zq

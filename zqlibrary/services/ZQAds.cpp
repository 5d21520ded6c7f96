/*
 * Keeps track of what the screens last asked of the ads and passes it to the mediation component
 * once that has started. Calls made earlier only set showingAds_ or position_, and onStarted
 * catches up on them.
 */
#include "zqlibrary/services/ZQAds.h"

#include <utility>

namespace zq {

ZQAds::ZQAds(engine::AdMediation& mediation, engine::Scenes& scenes, engine::System& system,
             const ZQCredits& credits, const ZQDevices& platform, const ZQLibraryConfig& library,
             ZQAdsConfig config)
    : mediation_{mediation},
      scenes_{scenes},
      system_{system},
      credits_{credits},
      config_{std::move(config)},
      options_{.adListUrl = platform.android ? config_.urlAndroid : config_.urliOS,
               .adapterPath = library.libPath + std::string{engine::AdMediation::kFolder}}
{
    init();
}

void ZQAds::init()
{
    // Without an address nothing starts, so ready_ stays false and the calls below only record
    // what was asked.
    if (!options_.adListUrl.empty())
        starting_ = mediation_.start(options_, [this](bool ready) { onStarted(ready); });
}

bool ZQAds::shouldShowAds() const
{
    // A missing balance counts as 0, which leaves the ads on; a balance of 1 turns them off.
    return !config_.noAdsCredit || credits_.getCredits(*config_.noAdsCredit).value_or(0) <= 0;
}

void ZQAds::show()
{
    showingAds_ = true;
    if (ready_)
        mediation_.showBanner();
}

void ZQAds::hide()
{
    showingAds_ = false;
    if (ready_)
        mediation_.hideBanner();
}

void ZQAds::setPosition(engine::Point position)
{
    position_ = position;
    if (ready_)
        mediation_.setBannerPosition(position);
}

void ZQAds::showFull()
{
    showingAds_ = true;
    if (ready_)
        scenes_.showOverlay(kOverlayScene);
}

void ZQAds::showFullWebView(const engine::Bounds& frame)
{
    showingAds_ = true;
    if (ready_)
        mediation_.showFullAd(frame);
}

void ZQAds::hideFull()
{
    showingAds_ = false;
    if (ready_)
        mediation_.hideFullAd();
}

void ZQAds::onStarted(bool ready)
{
    if (!ready) {
        system_.print("ERROR : ZQAds : init - the ad-mediation component failed to start!");
        return;
    }
    mediation_.startRotation();
    ready_ = true;
    mediation_.hideBanner();
    // The position goes first, so that a banner asked for early appears in its place and does not
    // jump there.
    if (position_)
        mediation_.setBannerPosition(*position_);
    if (showingAds_)
        mediation_.showBanner();
}

} // namespace zq

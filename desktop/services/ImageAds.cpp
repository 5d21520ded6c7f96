/*
 * Fetches pictures for banners and full-screen ads and puts them up as buttons that open a link.
 * start loads the list that the rest relies on. A banner is requested only when bannerDue_ and
 * bannerShown_ are both set; requestBannerIfDue then sets the timer for the next turn and, unless
 * one is running, starts a search. Both kinds of ad share tryNext, which walks the drawn networks
 * until one yields a picture.
 */
#include "desktop/services/ImageAds.h"

#include "engine/Engine.h"
#include "engine/services/OutsideInput.h"
#include "engine/widgets/Button.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

/// A finger that travels further was swiping, and has not tapped the ad.
constexpr double kTapTolerance = 10;
/// A banner that is not scaled up is as large there as on a phone, which is 320 points across.
constexpr double kIPadPointsAcross = 768;

} // namespace

engine::Subscription ImageAds::start(const Options& options, std::function<void(bool ready)> listener)
{
    return engine_.http.request({.url = options.adListUrl}, [this, listener](const auto& response) {
        const auto list = response.succeeded() ? AdList::parse(response.body) : std::nullopt;
        // A failed answer leaves the former list in place. A good one replaces the position too,
        // so an earlier setBannerPosition holds only until then.
        if (list)
            list_ = *list;
        listener(list.has_value());
    });
}

void ImageAds::startRotation()
{
    bannerDue_ = true;
    requestBannerIfDue();
}

void ImageAds::showBanner()
{
    bannerShown_ = true;
    if (banner_)
        banner_->setVisible(true);
    requestBannerIfDue();
}

void ImageAds::hideBanner()
{
    bannerShown_ = false;
    if (banner_)
        banner_->setVisible(false);
}

void ImageAds::setBannerPosition(engine::Point topLeft)
{
    list_.position = topLeft;
    slide_.cancel();
    if (banner_)
        banner_->setPosition(topLeft);
}

void ImageAds::showFullAd(const engine::Bounds& frame)
{
    hideFullAd();
    const auto show = [this, frame](const Ad& ad) {
        const engine::Size size = ad.picture.pixels.size();
        // The smaller ratio keeps the whole picture in the frame: 640 by 800 in 320 by 480 gives
        // 0.5 and 0.6, so it is shown at 320 by 400.
        const double fit = std::min(frame.width() / size.width, frame.height() / size.height);
        fullAd_ = engine_.dialogs.serviceLayer().insert(
            makeView(ad, size * fit), engine::Bounds::around(frame.center(), size * fit).topLeft());
        fullAd_->setId("fullAd");
    };
    fullAdSearch_ = {&AdList::Network::fullImageUrl, show, list_.drawNetworks(engine_.random)};
    tryNext(fullAdSearch_);
}

void ImageAds::hideFullAd()
{
    fullAdSearch_ = {};
    if (fullAd_)
        fullAd_->removeSelf();
}

// The answer comes later and uses a reference to the search, so a Search must outlive its request,
// as the two members do. Each network leaves untried before its request, so a failure moves on to
// the next one.
void ImageAds::tryNext(Search& search)
{
    std::erase_if(search.untried, [&](const auto& network) { return (network.*search.address).empty(); });
    if (search.untried.empty()) {
        // requestBannerIfDue takes a set request for a search still running, so it must be cleared
        // here as well as on success, or no later banner would be fetched.
        search.request.reset();
        engine_.system.print("WARNING : ImageAds - no network has an ad!");
        return;
    }
    const AdList::Network network = search.untried.front();
    search.untried.erase(search.untried.begin());
    search.request = engine_.http.request(
        {.url = network.*search.address}, [this, &search, link = network.clickUrl](const auto& response) {
            const auto picture =
                response.succeeded() ? engine_.resources.downloadedPicture(response.body) : std::nullopt;
            if (!picture)
                return tryNext(search);
            search.onFound({*picture, link});
            search.request.reset();
        });
}

/// It is placed by its top left corner.
std::unique_ptr<engine::Group> ImageAds::makeView(const Ad& ad, engine::Size size) const
{
    const auto follow = [&system = engine_.system, link = ad.link](const engine::Button::Event& event) {
        if (engine::distance(event.touch.start, event.touch.position) <= kTapTolerance)
            engine::openLink(system, link);
    };
    auto view = std::make_unique<engine::Button>(engine::Button::Options{
        .sheet = engine::ImageSheet{ad.picture}, .size = size, .callbacks = {.onRelease = follow}});
    view->setReferencePoint(engine::ReferencePoint::topLeft);
    return view;
}

void ImageAds::requestBannerIfDue()
{
    // While the banner is hidden the turn stays due and no further timer is set, until showBanner
    // calls this again.
    if (!bannerDue_ || !bannerShown_)
        return;
    bannerDue_ = false;
    rotation_ = engine_.timers.after(list_.adDelay, [this] { startRotation(); });
    // A search that is still under way goes on, or a silent network would starve those behind it.
    if (bannerSearch_.request)
        return;
    bannerSearch_ = {&AdList::Network::imageUrl, [this](const Ad& ad) { present(ad); },
                     list_.drawNetworks(engine_.random)};
    tryNext(bannerSearch_);
}

void ImageAds::present(const Ad& ad)
{
    if (!list_.animation)
        return replaceBanner(ad);

    const auto [target, duration] = *list_.animation;
    // With a duration of 1000, the old banner takes 500 to reach the target, and the new one 500
    // from there to list_.position. Without an old banner only the second half runs.
    const auto comeBack = [this, ad, out = target, time = duration / 2] {
        replaceBanner(ad);
        slide_ = engine_.tweens.from(*banner_, {.x = out.x, .y = out.y}, {.time = time});
    };
    if (!banner_)
        return comeBack();
    slide_.cancel();
    slide_ = engine_.tweens.to(*banner_, {.x = target.x, .y = target.y},
                               {.time = duration / 2, .onComplete = comeBack});
}

void ImageAds::replaceBanner(const Ad& ad)
{
    if (banner_)
        banner_->removeSelf();
    banner_ = engine_.dialogs.serviceLayer().insert(makeView(ad, bannerSize()), list_.position);
    banner_->setId("adBanner");
    // The banner may have been hidden while this ad was being fetched or the old one slid out.
    banner_->setVisible(bannerShown_);
}

engine::Size ImageAds::bannerSize() const
{
    if (list_.scale)
        return {kBannerSize.width * list_.scale->x, kBannerSize.height * list_.scale->y};
    if (!list_.dontScaleOnIPAD || engine_.system.model() != "iPad")
        return kBannerSize;
    const engine::Size screen = engine_.screen.visible().size();
    // A shorter side of 384 points gives 384 / 768, which halves the banner to 160 by 24 in either
    // orientation.
    return kBannerSize * (std::min(screen.width, screen.height) / kIPadPointsAcross);
}

} // namespace desktop

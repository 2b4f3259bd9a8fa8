// Loading the house banner after the provider's latency.
#include "monetisation/LocalBannerView.h"

#include "monetisation/AdWorker.h"

LocalBannerView::LocalBannerView(std::string adUnitId, const AdSettings& settings,
                                 std::shared_ptr<AdWorker> worker)
    : adUnitId_(std::move(adUnitId)),
      settings_(settings),
      isTest_(adUnitId_ == settings.testBannerAdUnitId),
      worker_(std::move(worker)) {}

void LocalBannerView::LoadAd(const AdRequest&) {
    ++requestsMade_;
    if (!settings_.enabled) return;  // adverts switched off: the banner never fills
    worker_->After(settings_.bannerLoadLatency, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) ++self->adsLoaded_;
    });
}

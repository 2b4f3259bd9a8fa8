// Creating the local provider's adverts and handing its videos to the screen.
#include "monetisation/LocalAdSdk.h"

#include "monetisation/AdWorker.h"
#include "monetisation/LocalBannerView.h"
#include "monetisation/LocalRewardedAd.h"
#include "monetisation/SteadyAdClock.h"

// Ties the provider's adverts to one worker, which also delivers the initialisation callback, and
// links them to the screen through a replaceable presenter. Without a clock given it runs on a
// steady one. The mutex guards the presenter and the latest banner, so both can be reached from
// different threads.
std::shared_ptr<LocalAdSdk> LocalAdSdk::Create(const AdSettings& settings,
                                               std::shared_ptr<const AdClock> clock,
                                               AdWorker::Threading threading) {
    if (!clock) clock = std::make_shared<SteadyAdClock>();
    return std::shared_ptr<LocalAdSdk>(new LocalAdSdk(settings, std::move(clock), threading));
}

LocalAdSdk::LocalAdSdk(const AdSettings& settings, std::shared_ptr<const AdClock> clock,
                       AdWorker::Threading threading)
    : settings_(settings), worker_(std::make_shared<AdWorker>(std::move(clock), threading)) {}

LocalAdSdk::~LocalAdSdk() {
    // Adverts are given the worker too, so it is stopped explicitly here instead of waiting for
    // its last owner to go.
    worker_->Stop();
}

void LocalAdSdk::Initialize(std::function<void()> onComplete) {
    // With adverts disabled the callback still comes, only without the delay.
    worker_->After(settings_.enabled ? settings_.initialisationDelay : 0.0, std::move(onComplete));
}

std::shared_ptr<IBannerView> LocalAdSdk::CreateBanner(const std::string& adUnitId) {
    auto banner = std::make_shared<LocalBannerView>(adUnitId, settings_, worker_);
    std::lock_guard lock(mutex_);
    // Only the newest banner is kept for the screen to poll.
    banner_ = banner;
    return banner;
}

std::shared_ptr<IRewardedAd> LocalAdSdk::CreateRewardedAd(const std::string& adUnitId) {
    // The advert gets a weak reference to the provider, which requires the provider to be owned by
    // a shared_ptr, as Create ensures.
    return std::make_shared<LocalRewardedAd>(adUnitId, settings_, worker_, weak_from_this());
}

void LocalAdSdk::SetPresenter(Presenter presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = std::move(presenter);
}

bool LocalAdSdk::Present(const std::shared_ptr<LocalRewardedAd>& ad) {
    Presenter presenter;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock and called after releasing it, so the presenter may itself call
        // SetPresenter or Banner.
        presenter = presenter_;
    }
    return presenter && presenter(ad);
}

std::shared_ptr<LocalBannerView> LocalAdSdk::Banner() const {
    std::lock_guard lock(mutex_);
    return banner_;
}

void LocalAdSdk::Settle() {
    worker_->Settle();
}

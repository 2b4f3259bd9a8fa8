// Our own advert provider for the desktop: house banners and house "videos", with phone-like
// timing.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "monetisation/AdSettings.h"
#include "monetisation/AdWorker.h"
#include "monetisation/IAdSdk.h"

class AdClock;
class LocalBannerView;
class LocalRewardedAd;

// Initialisation, loads and notifications complete on the provider's own thread after the delays
// of its settings, as a phone SDK's do. Create it with Create(): adverts refer back to it.
class LocalAdSdk final : public IAdSdk, public std::enable_shared_from_this<LocalAdSdk> {
public:
    // Puts the full-screen video of an advert on screen (main thread); returns false when it
    // cannot.
    using Presenter = std::function<bool(const std::shared_ptr<LocalRewardedAd>&)>;

    // Without a clock, real time. With CALLER_SETTLES there is no provider thread: what is due
    // lands when the caller calls Settle (the frame clock, tests on a hand-moved clock).
    static std::shared_ptr<LocalAdSdk> Create(
        const AdSettings& settings, std::shared_ptr<const AdClock> clock = nullptr,
        AdWorker::Threading threading = AdWorker::Threading::OWN_THREAD);
    ~LocalAdSdk() override;  // stops the provider's thread; pending loads never land

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<IBannerView> CreateBanner(const std::string& adUnitId) override;
    std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    void SetPresenter(Presenter presenter);
    bool Present(const std::shared_ptr<LocalRewardedAd>& ad);

    // The banner created last, for the strip that draws it; none before the first.
    std::shared_ptr<LocalBannerView> Banner() const;
    const AdSettings& Settings() const { return settings_; }

    // Blocks until everything due by the clock's present time has landed (for clocks moved from
    // outside).
    void Settle();

private:
    LocalAdSdk(const AdSettings& settings, std::shared_ptr<const AdClock> clock,
               AdWorker::Threading threading);

    const AdSettings settings_;
    const std::shared_ptr<AdWorker> worker_;
    mutable std::mutex mutex_;
    Presenter presenter_;
    std::shared_ptr<LocalBannerView> banner_;
};

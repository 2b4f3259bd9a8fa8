// Starting the SDK, the banner's reload routine and the supply of rewarded videos.
#include "monetisation/Ads.h"

#include "core/Log.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Waits.h"
#include "monetisation/LocalAdScreen.h"
#include "monetisation/LocalAdSdk.h"
#include "monetisation/ManualAdClock.h"

AdSettings& Ads::Defaults() {
    static AdSettings defaults;
    return defaults;
}

Ads::Ads() : settings(Defaults()) {}

const std::string& Ads::RewardedAdId() const {
    return testMode ? settings.testRewardedAdUnitId : settings.rewardedAdUnitId;
}

const std::string& Ads::BannerAdId() const {
    return testMode ? settings.testBannerAdUnitId : settings.bannerAdUnitId;
}

void Ads::Start() {
    if (!sdk) {
        if (settings.onFrameClock)
            UseLocalProviderOnFrameClock();
        else
            UseLocalProvider(LocalAdSdk::Create(settings));
    }
    toMainThread_ = engine::HandOff::To(*this);
    sdk->Initialize(
        [toMainThread = toMainThread_, this] { toMainThread.Post([this] { OnInitialised(); }); });
}

void Ads::UseLocalProvider(std::shared_ptr<LocalAdSdk> local) {
    // The local provider shows its banner and videos on a screen of its own, under this object.
    engine::GameObject::Create("Advert screen", &GetGameObject())
        ->AddComponent<LocalAdScreen>()
        ->Attach(local);
    sdk = std::move(local);
}

void Ads::UseLocalProviderOnFrameClock() {
    auto clock = std::make_shared<ManualAdClock>();
    clock->Set(engine::Time::Get().PreciseUnscaledTime());
    auto local = LocalAdSdk::Create(settings, clock, AdWorker::Threading::CALLER_SETTLES);
    // Before the frame's work, so what the provider has made due by now reaches this frame.
    frameClock_ = engine::Engine::Current().AddSystem(
        engine::FramePhase::AfterInput, [clock, weak = std::weak_ptr<LocalAdSdk>(local)] {
            clock->Set(engine::Time::Get().PreciseUnscaledTime());
            if (const auto provider = weak.lock()) provider->Settle();
        });
    UseLocalProvider(std::move(local));
}

void Ads::OnInitialised() {
    Log::Info("Ads init ok");
    StartRoutine(BannerCo());
    StartRoutine(RewardedAdCo());
}

engine::Routine Ads::BannerCo() {
    if (!bannerView) bannerView = sdk->CreateBanner(BannerAdId());
    for (;;) {
        bannerView->LoadAd(AdRequest());
        co_await engine::WaitForSeconds(60);
    }
}

engine::Routine Ads::RewardedAdCo() {
    for (;;) {
        if (rewardedAdsStack->Empty()) {
            // Loads overlap while the queue stays empty: one starts every second until one lands.
            std::shared_ptr<IRewardedAd> ad = sdk->CreateRewardedAd(RewardedAdId());
            // Weak both ways: a queued advert holding its queue would keep both alive for ever.
            ad->OnAdLoaded([queue = std::weak_ptr<RewardedAdQueue>(rewardedAdsStack),
                            weak = std::weak_ptr<IRewardedAd>(ad)] {
                const auto into = queue.lock();
                if (auto loaded = weak.lock(); into && loaded) into->Push(std::move(loaded));
            });
            ad->LoadAd(AdRequest());
        }
        co_await engine::WaitForSeconds(1);
    }
}

std::shared_ptr<RewardedAd> Ads::GetRewardedAd() {
    std::shared_ptr<IRewardedAd> ad = rewardedAdsStack->PopOldest();
    return ad ? RewardedAd::Wrap(std::move(ad), toMainThread_) : nullptr;
}

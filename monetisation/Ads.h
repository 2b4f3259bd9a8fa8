// The game's one access point to advertising: starts the SDK, keeps the banner and a queue of
// videos.
#pragma once

#include <memory>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/routines/HandOff.h"
#include "engine/routines/Routine.h"
#include "monetisation/AdSettings.h"
#include "monetisation/IAdSdk.h"
#include "monetisation/RewardedAd.h"
#include "monetisation/RewardedAdQueue.h"
#include "util/SingletonComponent.h"

class LocalAdSdk;

// Main thread. The main scene places one beside the game controller and sets it up; set the
// fields before its first frame (an instance made on demand takes Defaults(), and one given no
// SDK by then starts our local provider). The SDK's notifications come back to the main thread
// through a HandOff bound to this component, so none arrives once it is gone.
class Ads final : public SingletonComponent<Ads> {
public:
    // What an instance made on demand starts with; the game's command line may change it first.
    static AdSettings& Defaults();

    Ads();

    const std::string& RewardedAdId() const;
    const std::string& BannerAdId() const;

    // Before the first frame: our local provider as the SDK, with the screen that shows it.
    void UseLocalProvider(std::shared_ptr<LocalAdSdk> local);
    // The same on the frame clock, without a provider thread: at the start of each frame the
    // provider's clock is set to the frame's unscaled time and what is due by then lands, so its
    // notifications reach that frame.
    void UseLocalProviderOnFrameClock();

    // The oldest loaded video, now the caller's; none while nothing is loaded.
    std::shared_ptr<RewardedAd> GetRewardedAd();

    // Every 60 s a new banner request; every second, while no video is queued, a new video load.
    engine::Routine BannerCo();
    engine::Routine RewardedAdCo();

    bool testMode = false;
    AdSettings settings;
    std::shared_ptr<IAdSdk>
        sdk;  // none: our local provider, made from `settings` at the first frame

    std::shared_ptr<IBannerView> bannerView;
    // Filled from the SDK's thread by the loaded notification, emptied here oldest first.
    const std::shared_ptr<RewardedAdQueue> rewardedAdsStack = std::make_shared<RewardedAdQueue>();

protected:
    void Start() override;

private:
    void OnInitialised();

    engine::HandOff toMainThread_;
    engine::SystemRegistration frameClock_;  // on the frame clock: sets the provider's clock
};

// The main thread's face of a loaded rewarded advert, as the screens that offer a reward use it.
#pragma once

#include <memory>

#include "engine/objects/Event.h"
#include "engine/routines/HandOff.h"
#include "monetisation/IRewardedAd.h"

// Belongs to whoever took it from Ads::GetRewardedAd. The reward and close notifications are
// raised in the frame loop on the main thread, the reward never after the close; once the
// advert is dropped, notifications still on their way are dropped with it.
class RewardedAd final : public std::enable_shared_from_this<RewardedAd> {
public:
    static std::shared_ptr<RewardedAd> Wrap(std::shared_ptr<IRewardedAd> ad,
                                            engine::HandOff toMainThread);

    engine::Event<>& OnUserEarnedReward() { return earned_; }
    engine::Event<>& OnAdClosed() { return closed_; }
    bool IsLoaded() const { return ad_->IsLoaded(); }
    void Show() { ad_->Show(); }  // each advert shows at most once
    const std::shared_ptr<IRewardedAd>& SdkAd() const { return ad_; }

private:
    explicit RewardedAd(std::shared_ptr<IRewardedAd> ad) : ad_(std::move(ad)) {}

    const std::shared_ptr<IRewardedAd> ad_;
    engine::Event<> earned_;
    engine::Event<> closed_;
};

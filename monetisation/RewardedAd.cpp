// Wrapping an SDK advert so that its notifications come through the main-thread hand-off.
#include "monetisation/RewardedAd.h"

std::shared_ptr<RewardedAd> RewardedAd::Wrap(std::shared_ptr<IRewardedAd> ad,
                                             engine::HandOff toMainThread) {
    std::shared_ptr<RewardedAd> self(new RewardedAd(std::move(ad)));
    const std::weak_ptr<RewardedAd> weak = self;
    // Both go through the engine's first-in first-out inbox, so a reward raised before the close
    // reaches the screen before it, in the same frame at the latest.
    self->ad_->OnUserEarnedReward([weak, toMainThread] {
        toMainThread.Post([weak] {
            if (const auto ad = weak.lock()) ad->earned_.Invoke();
        });
    });
    self->ad_->OnAdClosed([weak, toMainThread] {
        toMainThread.Post([weak] {
            if (const auto ad = weak.lock()) ad->closed_.Invoke();
        });
    });
    return self;
}

// Wrapping an SDK advert so that its notifications come through the main-thread hand-over.
#include "monetisation/RewardedAd.h"

std::shared_ptr<RewardedAd> RewardedAd::Wrap(std::shared_ptr<IRewardedAd> ad, std::shared_ptr<AdHandOver> handOver) {
    std::shared_ptr<RewardedAd> self(new RewardedAd(std::move(ad)));
    const std::weak_ptr<RewardedAd> weak = self;
    // Both go through the same first-in first-out inbox, so a reward raised before the close
    // reaches the screen before it, in the same frame at the latest.
    self->ad_->OnUserEarnedReward([weak, handOver] {
        handOver->Post([weak] {
            if (const auto ad = weak.lock()) ad->earned_.Invoke();
        });
    });
    self->ad_->OnAdClosed([weak, handOver] {
        handOver->Post([weak] {
            if (const auto ad = weak.lock()) ad->closed_.Invoke();
        });
    });
    return self;
}

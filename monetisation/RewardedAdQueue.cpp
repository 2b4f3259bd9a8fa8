// The lock-guarded queue of loaded rewarded adverts.
#include "monetisation/RewardedAdQueue.h"

// Adds at the back while PopOldest() takes from the front; testing and taking under one lock keeps
// two callers from getting the same entry.
void RewardedAdQueue::Push(std::shared_ptr<IRewardedAd> ad) {
    std::lock_guard lock(mutex_);
    ads_.push_back(std::move(ad));
}

std::shared_ptr<IRewardedAd> RewardedAdQueue::PopOldest() {
    std::lock_guard lock(mutex_);
    if (ads_.empty()) return nullptr;
    std::shared_ptr<IRewardedAd> ad = std::move(ads_.front());
    ads_.pop_front();
    return ad;
}

bool RewardedAdQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return ads_.empty();
}

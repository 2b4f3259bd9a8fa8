// Loaded rewarded adverts waiting to be handed out, oldest first; filled from the SDK's thread.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "monetisation/IRewardedAd.h"

class RewardedAdQueue final {
public:
    void Push(std::shared_ptr<IRewardedAd> ad);  // any thread: the SDK's loaded notification
    std::shared_ptr<IRewardedAd> PopOldest();    // none when empty
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::shared_ptr<IRewardedAd>> ads_;
};

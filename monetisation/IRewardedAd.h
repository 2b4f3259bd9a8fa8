// The advertising SDK's rewarded video advert.
#pragma once

#include <functional>

#include "monetisation/AdRequest.h"

// Like a real SDK's, the notifications may be raised on a thread of the SDK's own, not the main
// thread; subscribing and the other calls may come from any thread.
class IRewardedAd {
public:
    using Handler = std::function<void()>;

    virtual ~IRewardedAd() = default;

    virtual void OnAdLoaded(Handler handler) = 0;          // once the advert can be shown
    virtual void OnUserEarnedReward(Handler handler) = 0;  // before (or with) the close
    virtual void OnAdClosed(Handler handler) = 0;          // whether or not the reward was earned

    virtual void LoadAd(const AdRequest& request) = 0;  // a failed load is dropped without notice
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;  // full screen over the game; each advert shows at most once
};

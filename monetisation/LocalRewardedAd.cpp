// Loading, showing and the notifications of the local provider's rewarded adverts.
#include "monetisation/LocalRewardedAd.h"

#include "core/Log.h"
#include "monetisation/AdWorker.h"
#include "monetisation/LocalAdSdk.h"

// Moves one rewarded advert from NEW through LOADING, LOADED and SHOWING to CLOSED, stepping back
// to NEW only when a load brings no fill. Each step checks and changes the state under mutex_,
// then hands its notification to worker_, which runs the handlers with the lock released. Show()
// gives the advert to the provider's presenter, and the video answers through EarnReward() and
// Close(); with adverts switched off, Show() calls those two itself.
LocalRewardedAd::LocalRewardedAd(std::string adUnitId, const AdSettings& settings,
                                 std::shared_ptr<AdWorker> worker, std::weak_ptr<LocalAdSdk> sdk)
    : adUnitId_(std::move(adUnitId)),
      settings_(settings),
      worker_(std::move(worker)),
      sdk_(std::move(sdk)) {}

void LocalRewardedAd::Subscribe(std::vector<Handler> LocalRewardedAd::*list, Handler handler) {
    std::lock_guard lock(mutex_);
    (this->*list).push_back(std::move(handler));
}

void LocalRewardedAd::OnAdLoaded(Handler handler) {
    Subscribe(&LocalRewardedAd::loaded_, std::move(handler));
}
void LocalRewardedAd::OnUserEarnedReward(Handler handler) {
    Subscribe(&LocalRewardedAd::earned_, std::move(handler));
}
void LocalRewardedAd::OnAdClosed(Handler handler) {
    Subscribe(&LocalRewardedAd::closed_, std::move(handler));
}

// Works on a copy of the list, so a handler added during a pass is first called in the next one.
// mutex_ is not recursive: a handler calling IsLoaded() under it would deadlock.
void LocalRewardedAd::Raise(std::vector<Handler> LocalRewardedAd::*list) {
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(mutex_);
        handlers =
            this->*list;  // a handler may subscribe or call back in: never run under the lock
    }
    for (const Handler& h : handlers) h();
}

void LocalRewardedAd::LoadAd(const AdRequest&) {
    {
        std::lock_guard lock(mutex_);
        // Only a NEW advert loads, so repeated requests start one load, and a shown advert cannot
        // be used again. After a load without fill the advert is NEW and may be asked again.
        if (state_ != State::NEW) return;
        state_ = State::LOADING;
    }
    const double latency = settings_.enabled ? settings_.rewardedLoadLatency : 0.0;
    // The task owns the advert, so it lives until the load lands even if its requester lets go.
    worker_->After(latency, [self = shared_from_this()] {
        {
            std::lock_guard lock(self->mutex_);
            // The condition groups as (fill or switched off). Without fill, switched-off adverts
            // still become LOADED, which Show() needs to give the free reward; switched-on ones
            // return to NEW.
            self->state_ = self->settings_.rewardedFill || !self->settings_.enabled ? State::LOADED
                                                                                    : State::NEW;
            if (self->state_ != State::LOADED) return;  // no fill: dropped without notice
        }
        self->Raise(&LocalRewardedAd::loaded_);
    });
}

bool LocalRewardedAd::IsLoaded() const {
    std::lock_guard lock(mutex_);
    return state_ == State::LOADED;
}

LocalRewardedAd::State LocalRewardedAd::GetState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool LocalRewardedAd::Rewarded() const {
    std::lock_guard lock(mutex_);
    return rewarded_;
}

void LocalRewardedAd::Show() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::LOADED) {
            Log::Warning("Rewarded advert " + adUnitId_ +
                         " shown while not loaded, or a second time");
            return;
        }
        // Set before Present(), because EarnReward() and Close() ignore an advert that is not
        // SHOWING.
        state_ = State::SHOWING;
    }
    if (!settings_.enabled) {
        // Adverts switched off: the reward comes at once, unwatched.
        EarnReward();
        // Must follow EarnReward(), which refuses once the state is CLOSED.
        Close();
        return;
    }
    const std::shared_ptr<LocalAdSdk> sdk = sdk_.lock();
    if (sdk && sdk->Present(shared_from_this())) return;
    // Another video already up, or no advert screen: a failed show closes without the reward,
    // and the screen that offered it asks for another advert.
    Log::Warning("Rewarded advert " + adUnitId_ + " could not be put on screen; no reward");
    Close();
}

void LocalRewardedAd::EarnReward() {
    {
        std::lock_guard lock(mutex_);
        // One reward at most, and none after the close.
        if (state_ != State::SHOWING || rewarded_) return;
        rewarded_ = true;
    }
    worker_->After(0, [self = shared_from_this()] { self->Raise(&LocalRewardedAd::earned_); });
}

void LocalRewardedAd::Close() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::SHOWING) return;
        state_ = State::CLOSED;
    }
    worker_->After(0, [self = shared_from_this()] { self->Raise(&LocalRewardedAd::closed_); });
}

// A rewarded advert of the local provider: loads on the provider's thread, plays as a house video.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "monetisation/AdSettings.h"
#include "monetisation/IRewardedAd.h"

class AdWorker;
class LocalAdSdk;

// Its notifications are raised on the provider's thread, like a phone SDK's.
class LocalRewardedAd final : public IRewardedAd,
                              public std::enable_shared_from_this<LocalRewardedAd> {
public:
    enum class State { NEW, LOADING, LOADED, SHOWING, CLOSED };

    LocalRewardedAd(std::string adUnitId, const AdSettings& settings,
                    std::shared_ptr<AdWorker> worker, std::weak_ptr<LocalAdSdk> sdk);

    void OnAdLoaded(Handler handler) override;
    void OnUserEarnedReward(Handler handler) override;
    void OnAdClosed(Handler handler) override;
    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override;
    void Show() override;

    // Called by the full-screen video while it shows this advert.
    void EarnReward();  // the countdown ran out
    void Close();       // the close button; also ends an unrewarded video

    State GetState() const;
    bool Rewarded() const;
    const std::string& AdUnitId() const { return adUnitId_; }
    double VideoLength() const { return settings_.videoLength; }

private:
    void Raise(std::vector<Handler> LocalRewardedAd::*list);
    void Subscribe(std::vector<Handler> LocalRewardedAd::*list, Handler handler);

    const std::string adUnitId_;
    const AdSettings settings_;
    const std::shared_ptr<AdWorker> worker_;
    const std::weak_ptr<LocalAdSdk> sdk_;
    mutable std::mutex mutex_;
    State state_ = State::NEW;
    bool rewarded_ = false;
    std::vector<Handler> loaded_;
    std::vector<Handler> earned_;
    std::vector<Handler> closed_;
};

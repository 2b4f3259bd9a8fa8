// The advertising SDK the game talks to: initialisation, banner views and rewarded adverts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "monetisation/IBannerView.h"
#include "monetisation/IRewardedAd.h"

class IAdSdk {
public:
    virtual ~IAdSdk() = default;

    // onComplete comes once, when the SDK is ready, possibly on a thread of the SDK's own.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<IBannerView> CreateBanner(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

// The local provider's banner: our own house banner, loaded on the provider's thread.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "monetisation/AdSettings.h"
#include "monetisation/IBannerView.h"

class AdWorker;

// Read by the banner strip on the main thread while loads land on the provider's thread.
class LocalBannerView final : public IBannerView,
                              public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(std::string adUnitId, const AdSettings& settings,
                    std::shared_ptr<AdWorker> worker);

    void LoadAd(const AdRequest& request) override;

    bool IsShowing() const { return adsLoaded_.load() > 0; }
    int AdsLoaded() const { return adsLoaded_.load(); }  // which house advert to show
    int RequestsMade() const { return requestsMade_.load(); }
    bool IsTest() const { return isTest_; }
    const std::string& AdUnitId() const { return adUnitId_; }

private:
    const std::string adUnitId_;
    const AdSettings settings_;
    const bool isTest_;
    const std::shared_ptr<AdWorker> worker_;
    std::atomic<int> adsLoaded_{0};
    std::atomic<int> requestsMade_{0};
};

// Tests of the game's advert access on the headless engine, with the provider on its own thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"
#include "monetisation/Ads.h"
#include "monetisation/LocalAdSdk.h"
#include "monetisation/LocalBannerView.h"
#include "monetisation/LocalRewardedAd.h"
#include "monetisation/ManualAdClock.h"

namespace {

// Passes everything to the local provider and notes what was asked for, and when.
class WatchedSdk final : public IAdSdk {
public:
    WatchedSdk(std::shared_ptr<LocalAdSdk> inner, engine::HeadlessRunner& runner)
        : inner_(std::move(inner)), runner_(runner) {}

    void Initialize(std::function<void()> onComplete) override {
        inner_->Initialize(std::move(onComplete));
    }
    std::shared_ptr<IBannerView> CreateBanner(const std::string& adUnitId) override {
        bannerIds.push_back(adUnitId);
        return inner_->CreateBanner(adUnitId);
    }
    std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
        rewardedIds.push_back(adUnitId);
        loadTimes.push_back(Now());
        created.push_back(inner_->CreateRewardedAd(adUnitId));
        return created.back();
    }
    double Now() const { return runner_.GetEngine().GetTime().PreciseGameTime(); }

    std::vector<std::string> bannerIds;
    std::vector<std::string> rewardedIds;
    std::vector<double> loadTimes;
    std::vector<std::shared_ptr<IRewardedAd>> created;

private:
    std::shared_ptr<LocalAdSdk> inner_;
    engine::HeadlessRunner& runner_;
};

class AdsTest : public ::testing::Test {
protected:
    // Quarter-second frames: every time below falls exactly on a frame.
    static constexpr float kFrame = 0.25f;

    void Make(const AdSettings& settings, bool testMode = false) {
        local_ = LocalAdSdk::Create(settings, clock_);
        watched_ = std::make_shared<WatchedSdk>(local_, runner_);
        ads_ = engine::GameObject::Create("ads")->AddComponent<Ads>();
        ads_->settings = settings;
        ads_->testMode = testMode;
        ads_->sdk = watched_;
    }

    // The provider's clock keeps to the game's: set to the frame's time before it runs, and the
    // provider caught up after it, so what it posts reaches the next frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock_->Set(watched_->Now() + kFrame);
            runner_.Step();
            local_->Settle();
        }
    }
    void StepUntil(double time) {
        while (watched_->Now() < time - 1e-9) Step();
    }

    LogCapture log_;
    engine::HeadlessRunner runner_{kFrame};
    std::shared_ptr<ManualAdClock> clock_ = std::make_shared<ManualAdClock>();
    std::shared_ptr<LocalAdSdk> local_;
    std::shared_ptr<WatchedSdk> watched_;
    Ads* ads_ = nullptr;
};

AdSettings Quick() {
    AdSettings s;
    s.initialisationDelay = 0;
    s.rewardedLoadLatency = 3.5;
    s.bannerLoadLatency = 0.5;
    return s;
}

TEST_F(AdsTest, FourLoadsStartBeforeTheFirstLandsAndTheQueueHandsThemOutOldestFirst) {
    Make(Quick());
    EXPECT_EQ(Ads::Instance(), ads_);
    Step();  // the SDK is asked to start before the first frame and reports back on the next
    Step();
    ASSERT_TRUE(log_.Contains(LogLevel::Info, "Ads init ok"));
    ASSERT_EQ(watched_->loadTimes.size(), 1u);
    const double first = watched_->loadTimes.front();

    StepUntil(first + 10);
    EXPECT_EQ(watched_->loadTimes, (std::vector<double>{first, first + 1, first + 2, first + 3}))
        << "no load starts once one is queued";
    for (const auto& ad : watched_->created) {
        const auto taken = ads_->GetRewardedAd();
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->SdkAd(), ad);
        EXPECT_TRUE(taken->IsLoaded());
    }
    EXPECT_EQ(ads_->GetRewardedAd(), nullptr);
    EXPECT_EQ(ads_->GetRewardedAd(), nullptr) << "an empty queue stays empty";

    const double emptied = watched_->Now();
    Step(4);
    ASSERT_EQ(watched_->loadTimes.size(), 5u) << "an emptied queue starts loading again";
    EXPECT_LE(watched_->loadTimes.back() - emptied, 1.0);
}

TEST_F(AdsTest, TestModeUsesTheProvidersTestIdentifiers) {
    const AdSettings settings = Quick();
    Make(settings, true);
    EXPECT_EQ(ads_->RewardedAdId(), settings.testRewardedAdUnitId);
    EXPECT_EQ(ads_->BannerAdId(), settings.testBannerAdUnitId);
    Step(3);
    EXPECT_EQ(watched_->bannerIds, std::vector<std::string>{settings.testBannerAdUnitId});
    EXPECT_EQ(watched_->rewardedIds, std::vector<std::string>{settings.testRewardedAdUnitId});

    ads_->testMode = false;
    EXPECT_EQ(ads_->RewardedAdId(), settings.rewardedAdUnitId);
    EXPECT_EQ(ads_->BannerAdId(), settings.bannerAdUnitId);
}

TEST_F(AdsTest, TheBannerIsRequestedAgainEveryMinute) {
    Make(Quick());
    StepUntil(181);
    const auto banner = local_->Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->RequestsMade(), 4);  // at the start, then at 60, 120 and 180 s
    EXPECT_TRUE(banner->IsShowing());
    EXPECT_EQ(watched_->bannerIds.size(), 1u) << "one banner view, reloaded";
}

TEST_F(AdsTest, TheRewardAndTheCloseReachTheScreenOnTheMainThreadInOrder) {
    Make(Quick());
    std::shared_ptr<LocalRewardedAd> playing;
    local_->SetPresenter([&](const std::shared_ptr<LocalRewardedAd>& ad) {
        playing = ad;
        return true;
    });
    StepUntil(6);
    const auto ad = ads_->GetRewardedAd();
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> seen;
    const auto main = std::this_thread::get_id();
    ad->OnUserEarnedReward().Add([&] {
        seen.push_back(std::this_thread::get_id() == main ? "reward" : "reward elsewhere");
    });
    ad->OnAdClosed().Add([&] {
        seen.push_back(std::this_thread::get_id() == main ? "closed" : "closed elsewhere");
    });

    ad->Show();
    ASSERT_NE(playing, nullptr);
    playing->EarnReward();  // the video's countdown ran out
    playing->Close();       // and the player closed it
    local_->Settle();
    EXPECT_TRUE(seen.empty()) << "raised on the provider's thread, not yet handed over";
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(AdsTest, SwitchedOffThereIsNoBannerAndAVideoRewardsAtOnce) {
    AdSettings settings = Quick();
    settings.enabled = false;
    Make(settings);
    bool presented = false;
    local_->SetPresenter([&](const std::shared_ptr<LocalRewardedAd>&) { return presented = true; });
    Step(3);
    const auto ad = ads_->GetRewardedAd();
    ASSERT_NE(ad, nullptr) << "available at once";
    int rewards = 0;
    bool closed = false;
    ad->OnUserEarnedReward().Add([&] { ++rewards; });
    ad->OnAdClosed().Add([&] { closed = rewards == 1; });
    ad->Show();
    local_->Settle();
    Step();
    EXPECT_TRUE(closed) << "rewarded, then closed, in the next frame";
    EXPECT_FALSE(presented);
    EXPECT_FALSE(local_->Banner()->IsShowing());
}

TEST_F(AdsTest, NotificationsAfterTheAdvertsOrTheAdsAreGoneGoNowhere) {
    AdSettings settings = Quick();
    settings.rewardedLoadLatency = 0.25;
    Make(settings);
    StepUntil(3);
    {
        const auto dropped = ads_->GetRewardedAd();
        ASSERT_NE(dropped, nullptr);
        dropped->OnAdClosed().Add([] { FAIL() << "a dropped advert's handler ran"; });
        std::dynamic_pointer_cast<LocalRewardedAd>(dropped->SdkAd())
            ->Show();  // no presenter: closes at once
    }
    local_->Settle();
    Step();

    ads_->GetGameObject().Destroy();
    Step();  // loads still in flight land on a closed hand-over
    StepUntil(watched_->Now() + 2);
    EXPECT_EQ(Ads::Instance(), nullptr);
}

// On the frame clock the provider's delays are counted in frames: the start (0.5 s) and the
// banner's load (0.3 s after it) land on the frames their times reach, however much real time
// passes between frames.
TEST(AdsOnTheFrameClock, TheProviderStartsAndLoadsOnTheFramesItsDelaysReach) {
    LogCapture log;
    engine::HeadlessRunner runner{0.25f};
    Ads* ads = engine::GameObject::Create("ads")->AddComponent<Ads>();
    ads->settings.onFrameClock = true;
    runner.Step();  // 0.25 s: the provider is made and asked to start, due at 0.75 s
    const auto local = std::dynamic_pointer_cast<LocalAdSdk>(ads->sdk);
    ASSERT_NE(local, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    runner.Step();  // 0.5 s
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Ads init ok")) << "real time does not count";
    runner.Step();  // 0.75 s
    ASSERT_TRUE(log.Contains(LogLevel::Info, "Ads init ok"));
    ASSERT_NE(local->Banner(), nullptr) << "requested at once, due at 1.05 s";
    runner.Step();  // 1 s
    EXPECT_FALSE(local->Banner()->IsShowing());
    runner.Step();  // 1.25 s
    EXPECT_TRUE(local->Banner()->IsShowing());
}

}  // namespace

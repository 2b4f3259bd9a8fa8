// Tests of the local advert provider: its thread, its timings and its videos' notifications.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Log.h"
#include "monetisation/AdWorker.h"
#include "monetisation/LocalAdSdk.h"
#include "monetisation/LocalBannerView.h"
#include "monetisation/LocalRewardedAd.h"
#include "monetisation/ManualAdClock.h"
#include "monetisation/RewardedAdQueue.h"

namespace {

// What the provider's notifications did, and on which thread, as seen from the test.
class Journal final {
public:
    // Called from the provider's thread while the test may be reading, hence the lock. The
    // main-thread flag is never cleared, so a single entry made on the wrong thread is remembered.
    void Add(std::string what) {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(what));
        if (std::this_thread::get_id() == main_) onMain_ = true;
    }
    // Returns a copy made under the lock, so the caller can compare it while the provider goes on
    // adding entries.
    std::vector<std::string> Entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    bool AnyOnMainThread() const {
        std::lock_guard lock(mutex_);
        return onMain_;
    }

private:
    // Taken when the journal is built, which the fixture does on the test's own thread.
    const std::thread::id main_ = std::this_thread::get_id();
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
    bool onMain_ = false;
};

// Gives each test a manual clock and a journal, so time moves only when a test sets it and
// notifications can be compared as a list.
class LocalAdSdkTest : public ::testing::Test {
protected:
    // Every provider made here shares the fixture's clock, so setting it once moves time for all
    // of them.
    std::shared_ptr<LocalAdSdk> Make(const AdSettings& settings) {
        return LocalAdSdk::Create(settings, clock_);
    }

    // Moves the time, then waits for the provider's thread to finish what has become due; without
    // Settle the checks that follow would race with that thread.
    void At(const std::shared_ptr<LocalAdSdk>& sdk, double seconds) {
        clock_->Set(seconds);
        sdk->Settle();
    }

    // The handlers are attached before the caller requests a load, so even a load that lands at
    // once is journalled.
    std::shared_ptr<LocalRewardedAd> Rewarded(const std::shared_ptr<LocalAdSdk>& sdk) {
        auto ad =
            std::dynamic_pointer_cast<LocalRewardedAd>(sdk->CreateRewardedAd("house-rewarded"));
        ad->OnAdLoaded([this] { journal_.Add("loaded"); });
        ad->OnUserEarnedReward([this] { journal_.Add("reward"); });
        ad->OnAdClosed([this] { journal_.Add("closed"); });
        return ad;
    }

    std::shared_ptr<ManualAdClock> clock_ = std::make_shared<ManualAdClock>();
    Journal journal_;
};

using Entries = std::vector<std::string>;

TEST_F(LocalAdSdkTest, InitialisationCompletesOnTheProvidersThreadAfterItsDelay) {
    AdSettings settings;
    settings.initialisationDelay = 0.5;
    auto sdk = Make(settings);
    sdk->Initialize([this] { journal_.Add("ready"); });

    // Just short of the 0.5 s delay nothing may run; at exactly 0.5 the action is due, so the
    // limit is inclusive.
    At(sdk, 0.49);
    EXPECT_TRUE(journal_.Entries().empty());
    At(sdk, 0.5);
    EXPECT_EQ(journal_.Entries(), Entries{"ready"});
    EXPECT_FALSE(journal_.AnyOnMainThread());
}

TEST_F(LocalAdSdkTest, ARewardedAdvertLoadsAfterTheLatencyOnTheProvidersThread) {
    AdSettings settings;
    settings.rewardedLoadLatency = 3.5;
    auto sdk = Make(settings);
    auto ad = Rewarded(sdk);
    ad->LoadAd(AdRequest{});

    // Requested at 0 with a latency of 3.5, so 3.4 is too early and 3.5 is enough.
    At(sdk, 3.4);
    EXPECT_FALSE(ad->IsLoaded());
    At(sdk, 3.5);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(journal_.Entries(), Entries{"loaded"});
    EXPECT_FALSE(journal_.AnyOnMainThread());
}

TEST_F(LocalAdSdkTest, WithoutFillALoadIsDroppedSilentlyAndMayBeTriedAgain) {
    AdSettings settings;
    settings.rewardedFill = false;
    auto sdk = Make(settings);
    auto ad = Rewarded(sdk);
    ad->LoadAd(AdRequest{});
    At(sdk, 10);
    EXPECT_FALSE(ad->IsLoaded());
    // A load without fill returns the advert to NEW, the state it had before the request, and
    // raises no notification.
    EXPECT_EQ(ad->GetState(), LocalRewardedAd::State::NEW);
    EXPECT_TRUE(journal_.Entries().empty());
}

TEST_F(LocalAdSdkTest, AWatchedVideoRewardsThenClosesOnTheProvidersThread) {
    auto sdk = Make(AdSettings{});
    std::shared_ptr<LocalRewardedAd> onScreen;
    // The presenter stands in for the advert screen: returning true accepts the video, and the
    // test keeps it to play the viewer's part.
    sdk->SetPresenter([&](const std::shared_ptr<LocalRewardedAd>& ad) {
        onScreen = ad;
        return true;
    });
    auto ad = Rewarded(sdk);
    ad->LoadAd(AdRequest{});
    // Two seconds must cover the default load latency, as these settings leave it unchanged.
    At(sdk, 2);

    ad->Show();
    // Checked before any Settle, so Show must call the presenter directly on the calling thread.
    ASSERT_EQ(onScreen, ad);
    EXPECT_EQ(ad->GetState(), LocalRewardedAd::State::SHOWING);
    // Both calls come from the main thread, yet their notifications must be raised on the
    // provider's, in the same order.
    onScreen->EarnReward();
    onScreen->Close();
    sdk->Settle();
    EXPECT_EQ(journal_.Entries(), (Entries{"loaded", "reward", "closed"}));
    EXPECT_FALSE(journal_.AnyOnMainThread());

    // The capture starts only now, so the warning can come only from the second Show. The closed
    // advert is no longer loaded, and the journal stays at three entries.
    LogCapture log;
    ad->Show();
    sdk->Settle();
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Warning,
                                   "Rewarded advert house-rewarded shown while not loaded"));
    EXPECT_EQ(journal_.Entries().size(), 3u) << "an advert shows only once";
}

TEST_F(LocalAdSdkTest, AVideoClosedEarlyGivesNoReward) {
    auto sdk = Make(AdSettings{});
    sdk->SetPresenter([](const std::shared_ptr<LocalRewardedAd>&) { return true; });
    auto ad = Rewarded(sdk);
    ad->LoadAd(AdRequest{});
    At(sdk, 2);
    ad->Show();
    ad->Close();
    // Close has already ended the video, so this reward must be ignored; earned before Close, it
    // would have counted.
    ad->EarnReward();  // too late: the video is gone
    sdk->Settle();
    EXPECT_EQ(journal_.Entries(), (Entries{"loaded", "closed"}));
    EXPECT_FALSE(ad->Rewarded());
}

TEST_F(LocalAdSdkTest, AVideoThatCannotBePutOnScreenClosesWithoutReward) {
    // No advert screen at all, then one that refuses (another video is already up).
    auto sdk = Make(AdSettings{});
    // A second provider has its own presenter but the same clock.
    auto refused = Make(AdSettings{});
    refused->SetPresenter([](const std::shared_ptr<LocalRewardedAd>&) { return false; });
    auto first = Rewarded(sdk);
    auto second = Rewarded(refused);
    first->LoadAd(AdRequest{});
    second->LoadAd(AdRequest{});
    At(sdk, 2);
    // At moved the shared clock but settled only the first provider, so this one has to be settled
    // separately before its advert is shown.
    refused->Settle();
    LogCapture log;
    first->Show();
    second->Show();
    sdk->Settle();
    refused->Settle();
    // Both providers write to one journal; equal words make the result independent of which one is
    // quicker.
    EXPECT_EQ(journal_.Entries(), (Entries{"loaded", "loaded", "closed", "closed"}));
    EXPECT_FALSE(first->Rewarded());
    EXPECT_FALSE(second->Rewarded());
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Warning,
                                   "Rewarded advert house-rewarded could not be put on screen"));
}

TEST_F(LocalAdSdkTest, SwitchedOffThereIsNoBannerAndVideosRewardAtOnce) {
    AdSettings settings;
    settings.enabled = false;
    auto sdk = Make(settings);
    bool presented = false;
    // The assignment both notes the call and returns true, so a presenter called by mistake would
    // accept the video and be noticed.
    sdk->SetPresenter([&](const std::shared_ptr<LocalRewardedAd>&) { return presented = true; });
    sdk->Initialize([this] { journal_.Add("ready"); });
    auto banner = std::dynamic_pointer_cast<LocalBannerView>(sdk->CreateBanner("house-banner"));
    banner->LoadAd(AdRequest{});
    auto ad = Rewarded(sdk);
    ad->LoadAd(AdRequest{});
    // The clock still stands at 0, so with adverts switched off initialisation and loading must
    // finish without any delay.
    sdk->Settle();

    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    sdk->Settle();
    EXPECT_FALSE(presented);
    EXPECT_EQ(journal_.Entries(), (Entries{"ready", "loaded", "reward", "closed"}));
    // Long after a load would have landed, the banner must still be hidden.
    At(sdk, 100);
    EXPECT_FALSE(banner->IsShowing());
}

TEST_F(LocalAdSdkTest, TheBannerShowsOnceALoadLandsAndKnowsATestUnit) {
    AdSettings settings;
    settings.bannerLoadLatency = 0.3;
    auto sdk = Make(settings);
    auto banner =
        std::dynamic_pointer_cast<LocalBannerView>(sdk->CreateBanner(settings.testBannerAdUnitId));
    // The provider keeps the banner it made and hands out that same object.
    EXPECT_EQ(sdk->Banner(), banner);
    banner->LoadAd(AdRequest{});
    At(sdk, 0.2);
    EXPECT_FALSE(banner->IsShowing());
    At(sdk, 0.3);
    EXPECT_TRUE(banner->IsShowing());
    // The banner was created with the test unit's identifier, and that is what marks it as a test.
    EXPECT_TRUE(banner->IsTest());
}

TEST_F(LocalAdSdkTest, LoadsLandingOnTheProvidersThreadFillAQueueTheMainThreadEmpties) {
    AdSettings settings;
    settings.rewardedLoadLatency = 0.01;
    auto sdk = LocalAdSdk::Create(settings);  // real time: loads land while the main thread reads
    RewardedAdQueue queue;
    // Atomic because the handlers increment it on the provider's thread.
    std::atomic<int> landed{0};
    std::vector<std::shared_ptr<IRewardedAd>> started;
    for (int i = 0; i < 50; ++i) {
        auto ad = sdk->CreateRewardedAd(settings.rewardedAdUnitId);
        // The advert stores this handler, so capturing a shared pointer to itself would form a
        // cycle and keep it alive for good. A weak pointer avoids that.
        ad->OnAdLoaded([&queue, &landed, weak = std::weak_ptr<IRewardedAd>(ad)] {
            if (auto self = weak.lock()) queue.Push(self);
            ++landed;
        });
        ad->LoadAd(AdRequest{});
        // This list keeps each advert alive until its load lands; otherwise the weak pointer could
        // find nothing and the loop below would wait for ever.
        started.push_back(ad);
    }
    std::vector<std::shared_ptr<IRewardedAd>> taken;
    while (taken.size() < started.size()) {
        // An empty queue gives null, which here means that the next load has not landed yet, so
        // the thread yields and tries again.
        if (auto ad = queue.PopOldest())
            taken.push_back(ad);
        else
            std::this_thread::yield();
    }
    // All loads have the same latency, so they land in the order requested, and the queue must
    // keep that order.
    EXPECT_EQ(taken, started) << "handed out oldest first";
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.PopOldest(), nullptr);
}

TEST(AdWorkerTest, RunsActionsByTimeThenOrderAndDropsThoseNotDueWhenStopped) {
    auto clock = std::make_shared<ManualAdClock>();
    Journal journal;
    // Atomic because the action would set it on the worker's thread.
    std::atomic<bool> late{false};
    {
        // The inner scope destroys the worker before the checks, so the last one also covers what
        // happens to pending actions when it stops.
        AdWorker worker(clock);
        worker.After(2, [&] { journal.Add("b"); });
        // Scheduled after "b" but due earlier, so it runs first. From inside the action it adds
        // another with no delay, due at 1 as well and so still ahead of "b" at 2.
        worker.After(1, [&] {
            journal.Add("a");
            worker.After(0, [&] { journal.Add("a, then"); });
        });
        // Due at the same time as "b", so the order of scheduling decides and "b" comes first.
        worker.After(2, [&] { journal.Add("c"); });
        worker.After(9, [&] { late = true; });
        // The clock stops at 5, so the action due at 9 is still waiting when the worker is
        // destroyed.
        for (double t : {1.0, 2.0, 5.0}) {
            clock->Set(t);
            worker.Settle();
        }
    }
    EXPECT_EQ(journal.Entries(), (Entries{"a", "a, then", "b", "c"}));
    EXPECT_FALSE(late);
}

TEST(AdWorkerTest, AnActionThatThrowsIsLoggedAndTheThreadRunsTheNextOnes) {
    LogCapture log;
    auto clock = std::make_shared<ManualAdClock>();
    Journal journal;
    AdWorker worker(clock);
    // Both actions are due at 1 and this one runs first; its exception must neither skip the
    // second nor end the thread.
    worker.After(1, [] { throw std::runtime_error("provider gone"); });
    worker.After(1, [&] { journal.Add("after"); });
    clock->Set(1);
    worker.Settle();
    // Added after the failure, so it runs only if the worker's thread is still alive.
    worker.After(0, [&] { journal.Add("later"); });
    worker.Settle();
    EXPECT_EQ(journal.Entries(), (Entries{"after", "later"}));
    // The logged line ends with the exception's own message.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "An advert action failed: provider gone"));
}

}  // namespace

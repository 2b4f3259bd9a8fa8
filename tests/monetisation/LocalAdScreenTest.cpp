// The local provider's screen drawn offscreen: the house banner, the video's countdown, its close.
#include <gtest/gtest.h>

#include "engine/gfx/Camera.h"
#include "engine/objects/GameObject.h"
#include "i18n/Translation.h"
#include "monetisation/LocalAdScreen.h"
#include "monetisation/LocalAdSdk.h"
#include "monetisation/LocalBannerView.h"
#include "monetisation/LocalRewardedAd.h"
#include "monetisation/ManualAdClock.h"
#include "tests/engine/sdl/OffscreenHarness.h"

namespace {

using engine::gfx::Color32;

// Draws the advert screen offscreen over a plain blue background, so a pixel that is no longer
// blue shows that an advert covers it. Each test loads an advert through the local provider, draws
// frames and compares pixels, the countdown text and the advert's state. Frame keeps the
// provider's manual clock in step with the engine, while the loading helper jumps that clock ahead
// to land a load.
class LocalAdScreenTest : public ::testing::Test {
protected:
    // The language is set to English because the tests compare the countdown's translated text
    // word for word.
    void SetUp() override {
        ASSERT_TRUE(Translation::LoadFromFile());
        ASSERT_TRUE(Translation::SetLanguage("en"));
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10.0f);
        camera->SetBackgroundColor({0, 0, 1, 1});
        AdSettings settings;
        settings.bannerLoadLatency = 0.5;
        settings.videoLength = 3.0;
        sdk_ = LocalAdSdk::Create(settings, clock_);
        screen_ = engine::GameObject::Create("ad screen")->AddComponent<LocalAdScreen>();
        screen_->Attach(sdk_);
    }
    // The language is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    void TearDown() override { Translation::SetLanguage("pt-BR"); }

    // The frame is drawn before the provider catches up, so the pixels returned show the state
    // before this call's Settle; what that Settle changes is seen in the next frame.
    std::vector<Color32> Frame() {
        auto pixels = harness_.Frame();
        clock_->Set(harness_.Runner().GetEngine().GetTime().PreciseUnscaledTime());
        sdk_->Settle();
        return pixels;
    }
    // Ten seconds exceeds the default load latency, so the video is ready on return. The next
    // Frame sets the clock back to the engine's time.
    std::shared_ptr<LocalRewardedAd> LoadedVideo() {
        auto ad =
            std::dynamic_pointer_cast<LocalRewardedAd>(sdk_->CreateRewardedAd("house-rewarded"));
        ad->LoadAd(AdRequest{});
        clock_->Set(clock_->Now() + 10);
        sdk_->Settle();
        return ad;
    }
    std::string Countdown() const {
        return screen_->GetGameObject().GetComponentInChildren<TRComponent>(true)->GetText();
    }
    // The margins of ten or so allow for small rounding in the rendered colour.
    static bool IsBlue(Color32 c) { return c.r < 10 && c.g < 10 && c.b > 240; }

    // Declared first, so the engine is built before the provider and destroyed after it; screen_
    // is a plain pointer to a component of an engine object.
    engine::testing::OffscreenHarness harness_;
    std::shared_ptr<ManualAdClock> clock_ = std::make_shared<ManualAdClock>();
    std::shared_ptr<LocalAdSdk> sdk_;
    LocalAdScreen* screen_ = nullptr;
};

TEST_F(LocalAdScreenTest, TheHouseBannerAppearsAtTheBottomOnceItsAdvertLoads) {
    auto banner = sdk_->CreateBanner("house-banner");
    banner->LoadAd(AdRequest{});
    auto pixels = Frame();
    // Rows count from the top, so row 310 lies near the bottom edge; it is still background as the
    // load is not due until 0.5 s.
    EXPECT_TRUE(IsBlue(harness_.At(pixels, 90, 310)));
    // The load was requested at 0 with a latency of 0.5, so it is due at 1.
    clock_->Set(1);
    sdk_->Settle();
    pixels = Frame();
    EXPECT_TRUE(screen_->IsBannerShown());
    EXPECT_FALSE(IsBlue(harness_.At(pixels, 90, 310))) << "the strip covers the bottom";
    EXPECT_TRUE(IsBlue(harness_.At(pixels, 90, 200))) << "and nothing else";
}

TEST_F(LocalAdScreenTest, AVideoCountsDownRewardsAndClosesWithItsButton) {
    auto ad = LoadedVideo();
    ad->Show();
    auto pixels = Frame();
    ASSERT_TRUE(screen_->IsVideoShown());
    EXPECT_EQ(Countdown(), "Reward in 3");
    // A point at the left edge, halfway down; it must be nearly black.
    const Color32 c = harness_.At(pixels, 12, 160);
    EXPECT_TRUE(c.r < 40 && c.g < 40 && c.b < 60) << "the video covers the game";

    // The countdown runs on engine frames: the provider's clock is not moved here. After 2.5 s the
    // 3 s video is unfinished, and another 0.6 s takes it past the end.
    harness_.Runner().StepSeconds(2.5);
    EXPECT_FALSE(ad->Rewarded());
    harness_.Runner().StepSeconds(0.6);
    EXPECT_TRUE(ad->Rewarded());
    EXPECT_EQ(Countdown(), "Reward earned!");
    EXPECT_EQ(ad->GetState(), LocalRewardedAd::State::SHOWING) << "the player closes it";

    // The close button's centre: 6 units in from the top-right corner, 22 units wide.
    harness_.Runner().Tap({180 - 17, 17});
    pixels = Frame();
    EXPECT_FALSE(screen_->IsVideoShown());
    EXPECT_EQ(ad->GetState(), LocalRewardedAd::State::CLOSED);
    // The same pixel that was dark under the video is background again.
    EXPECT_TRUE(IsBlue(harness_.At(pixels, 12, 160)));
}

TEST_F(LocalAdScreenTest, AVideoClosedEarlyGivesNoRewardAndTheNextOneCanPlay) {
    auto first = LoadedVideo();
    first->Show();
    Frame();
    screen_->CloseVideo();
    EXPECT_FALSE(first->Rewarded());
    EXPECT_EQ(first->GetState(), LocalRewardedAd::State::CLOSED);

    // The second video can play only if closing the first freed the screen, and its countdown must
    // start from 3 again.
    auto second = LoadedVideo();
    second->Show();
    Frame();
    EXPECT_TRUE(screen_->IsVideoShown());
    EXPECT_EQ(Countdown(), "Reward in 3");
}

}  // namespace

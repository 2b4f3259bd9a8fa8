// The main scene rendered offscreen: a dealt board, every ball in its slot, centred in the view.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "OffscreenHarness.h"
#include "engine/gfx/Camera.h"
#include "engine/objects/Objects.h"
#include "engine/objects/SceneManager.h"
#include "play/GameSave.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITopBar.h"
#include "play/UITube.h"
#include "scenes/MainScene.h"
#include "scenes/PlayerTap.h"
#include "screens/Coin.h"
#include "screens/NextLevelScreen.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::gfx::Color32;

int Difference(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class MainSceneOffscreen : public ::testing::Test {
protected:
    explicit MainSceneOffscreen(int width = 180, int height = 320) : screen(width, height) {
        // One folder for the process, as the game's save is one.
        static const ScratchFolder folder("ballsort-scene-");
        engine::Services::App().SetDataFolder(folder.Path());
        GameSave::Instance().data = GameSave::Data{};
        MainScene::Register({5, std::nullopt, {}});
        engine::SceneManager::Get().LoadScene(MainScene::NAME);
        game = engine::Objects::FindObjectOfType<UISortBallGame>();
        camera = engine::Objects::FindObjectOfType<engine::Camera>();
    }

    // A coin of the level complete screen's shower, just thrown from a screen pixel.
    engine::GameObject* ThrowCoin(engine::Vector2 from) {
        auto* complete = engine::Objects::FindObjectOfType<NextLevelScreen>(true);
        if (!complete || !complete->coinTemplate) return nullptr;
        const engine::GameObject& original = complete->coinTemplate->GetGameObject();
        engine::GameObject* coin = engine::Objects::Instantiate(
            original, camera->ScreenToWorldPoint(from), engine::Quaternion::Identity());
        coin->SetActive(true);
        return coin;
    }

    // Throws a coin from the middle of the screen and follows it to its end, which is on the
    // counter's coin, not on its number.
    void ExpectAThrownCoinToLandOnTheCountersCoin() {
        screen.Runner().Step(60);
        auto* bar = engine::Objects::FindObjectOfType<UITopBar>();
        ASSERT_TRUE(bar && bar->coinIcon);
        const std::optional<engine::Vector2> counterCoin =
            PlayerTap::ScreenPoint(bar->coinIcon->GetGameObject());
        ASSERT_TRUE(counterCoin) << "the counter's coin is not on the screen";

        const auto size = screen.Backend().ScreenSize();
        engine::GameObject* thrown = ThrowCoin({size.width * 0.5f, size.height * 0.5f});
        ASSERT_NE(thrown, nullptr) << "no coin to throw";
        const engine::Handle<engine::GameObject> coin(thrown);
        engine::Vector3 last = thrown->Position();
        int frames = 0;
        for (; coin && frames < 600; ++frames) {
            last = coin->Position();
            screen.Runner().Step();
        }
        EXPECT_GT(frames, 60) << "the coin went without flying";
        EXPECT_LT(frames, 600) << "the coin never landed";
        // Its last frame in flight is a hair short of the end of its easing.
        const engine::Vector2 at = camera->WorldToScreenPoint(last);
        EXPECT_NEAR(at.x, counterCoin->x, 1.0f);
        EXPECT_NEAR(at.y, counterCoin->y, 1.0f);
    }

    // The screen pixel of a world point, some pixels to the side.
    Color32 At(const std::vector<Color32>& px, engine::Vector3 world, int dx = 0) {
        const engine::Vector2 p = camera->WorldToScreenPoint(world);
        return screen.At(px, static_cast<int>(p.x) + dx, static_cast<int>(p.y));
    }

    engine::testing::OffscreenHarness screen;
    UISortBallGame* game = nullptr;
    engine::Camera* camera = nullptr;
};

// A desktop window of the landscape shape.
class MainSceneWide : public MainSceneOffscreen {
protected:
    MainSceneWide() : MainSceneOffscreen(320, 180) {}
};

TEST_F(MainSceneOffscreen, ShowsTheDealtBoardWithEveryBallSettledInItsSlot) {
    ASSERT_NE(game, nullptr);
    ASSERT_NE(camera, nullptr);
    screen.Runner().Step(180);
    const auto px = screen.Frame();
    EXPECT_EQ(game->CurrentLevelIndex(), 5);

    const auto& tubes = game->UiTubes();
    const UITube& empty = *tubes.back();  // a dealt board ends with its empty tubes
    ASSERT_TRUE(empty.Balls().empty());
    for (const auto& tube : tubes) {
        for (std::size_t k = 0; k < tube->Balls().size(); ++k) {
            const engine::Vector3 slot = tube->GetSlotPosition(static_cast<int>(k));
            const engine::Vector3 at = tube->Balls()[k]->GetGameObject().Position();
            EXPECT_NEAR(at.x, slot.x, 1e-4f);
            EXPECT_NEAR(at.y, slot.y, 1e-4f);
            // Beside the ball's symbol the slot shows its colour, not the glass of an empty tube.
            const engine::Vector3 glass = empty.GetSlotPosition(static_cast<int>(k));
            EXPECT_GT(Difference(At(px, slot, -3), At(px, glass, -3)), 30)
                << "tube " << tube->Index() << " slot " << k;
        }
    }
}

TEST_F(MainSceneOffscreen, CentresTheBoardInThePortraitView) {
    screen.Runner().Step(180);
    const auto px = screen.Frame();
    // Along the middle of the first row of tubes, the board's left and right margins match.
    const engine::Vector2 row = camera->WorldToScreenPoint(game->UiTubes().front()->CenterPos());
    const int y = static_cast<int>(row.y);
    const Color32 backdrop = screen.At(px, 0, y);
    int left = -1;
    int right = -1;
    for (int x = 0; x < 180; ++x) {
        if (Difference(screen.At(px, x, y), backdrop) <= 12) continue;
        if (left < 0) left = x;
        right = x;
    }
    ASSERT_GE(left, 0);
    EXPECT_NEAR(left, 179 - right, 1);
}

TEST_F(MainSceneOffscreen, AFlyingCoinIsDrawnOverTheTopBarOnItsWayToTheCounter) {
    screen.Runner().Step(60);
    auto* bar = engine::Objects::FindObjectOfType<UITopBar>();
    ASSERT_TRUE(bar && bar->menuButton);
    const std::optional<engine::Vector2> button =
        PlayerTap::ScreenPoint(bar->menuButton->GetGameObject());
    ASSERT_TRUE(button);
    // Any of the coin's yellows and its highlight; none of the button's blues and creams.
    const auto isGold = [](Color32 c) { return c.r > 200 && c.b + 80 < c.r; };
    const int x = static_cast<int>(button->x);
    const int y = static_cast<int>(button->y);
    ASSERT_FALSE(isGold(screen.At(screen.Frame(), x, y))) << "the menu button is blue";

    // A coin of the shower, just thrown from the middle of the menu button.
    ASSERT_NE(ThrowCoin(*button), nullptr) << "no coin to throw";
    EXPECT_TRUE(isGold(screen.At(screen.Frame(), x, y)));
}

// In a phone's window and in a desktop's, where the top bar stands elsewhere on the screen.
TEST_F(MainSceneOffscreen, AThrownCoinLandsOnTheCountersCoin) {
    ExpectAThrownCoinToLandOnTheCountersCoin();
}

TEST_F(MainSceneWide, AThrownCoinLandsOnTheCountersCoin) {
    ExpectAThrownCoinToLandOnTheCountersCoin();
}

TEST_F(MainSceneWide, TheBarsBesideTheViewHaveTheBackdropsDeepestShade) {
    screen.Runner().Step(60);
    const auto px = screen.Frame();
    const Color32 bars{0x0e, 0x10, 0x22, 0xff};
    // The view is 101 pixels wide in the middle of 320.
    for (const int x : {0, 60, 108, 212, 260, 319})
        for (const int y : {0, 90, 179}) EXPECT_EQ(screen.At(px, x, y), bars) << x << ", " << y;
    EXPECT_NE(screen.At(px, 160, 90), bars) << "the view";
}

}  // namespace

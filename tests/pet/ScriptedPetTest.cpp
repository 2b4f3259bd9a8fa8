// Plays as a player would, through the pointer only: the tutorial by following the hand, then a
// bought help.
#include <gtest/gtest.h>

#include <cmath>

#include "pet/MessageGenerator.h"
#include "play/UITube.h"
#include "screens/NextLevelScreen.h"
#include "tests/pet/PetScene.h"

namespace {

// The tube under the hand's fingertip, once the hand has come to rest; -1 while none.
int TubeUnderTheHand(PetScene& scene) {
    if (!scene.hand->GetGameObject().ActiveInHierarchy() || scene.hand->Moving()) return -1;
    const engine::Vector3 tip = scene.hand->GetGameObject().Position();
    const auto& tubes = scene.Game().UiTubes();
    for (int t = 0; t < static_cast<int>(tubes.size()); ++t) {
        const engine::Vector3 c = tubes[t]->CenterPos();
        if (std::abs(c.x - tip.x) < 1e-3f && std::abs(c.y - tip.y) < 1e-3f) return t;
    }
    return -1;
}

// Taps wherever the hand points until the level is won; the pointer is all it uses.
void FollowTheHand(PetScene& scene) {
    UISortBallGame& game = scene.Game();
    // The hand first shows once the level's solve has answered, however long the worker took.
    ASSERT_TRUE(scene.driver.WaitForHint());
    for (int taps = 0; taps < 200 && !game.IsEndGame(); ++taps) {
        ASSERT_TRUE(scene.Until([&] { return TubeUnderTheHand(scene) >= 0; }, 10));
        const int tube = TubeUnderTheHand(scene);
        const int selected = game.SelectedTubeIndex();
        scene.driver.Tap(tube);
        // The tap is taken: it either lifted the source's ball or made the move.
        ASSERT_TRUE(selected >= 0 || game.SelectedTubeIndex() == tube)
            << "the hand pointed at a refused tube";
        scene.driver.Step(2);
    }
    ASSERT_TRUE(game.IsEndGame());
}

// Presses Next on the level complete screen once it has settled, as the player would.
void NextLevel(PetScene& scene) {
    auto* screen = engine::Objects::FindObjectOfType<NextLevelScreen>(true);
    ASSERT_NE(screen, nullptr);
    const int level = scene.Game().CurrentLevelIndex();
    ASSERT_TRUE(scene.Until(
        [&] { return screen->nextButtonAnim->GetGameObject().ActiveInHierarchy(); }, 10));
    scene.driver.StepSeconds(3);  // the coins are counted and the stars lit
    scene.driver.TapElement(screen->nextButtonAnim->GetGameObject());
    ASSERT_TRUE(scene.Until([&] { return scene.Game().CurrentLevelIndex() == level + 1; }, 10));
}

TEST(ScriptedPet, TheTutorialIsPlayedByFollowingTheHandAndThenAHelpIsBoughtWithCoins) {
    PetScene scene(0);
    UISortBallGame& game = scene.Game();
    FollowTheHand(scene);
    EXPECT_TRUE(scene.Says(MessageGenerator::Instance().TutorialMessages(0).front().text));
    NextLevel(scene);
    FollowTheHand(scene);
    NextLevel(scene);
    EXPECT_EQ(game.CurrentLevelIndex(), 2);

    game.LoadLevel(5);
    ASSERT_TRUE(scene.driver.WaitForHint());  // the call button swaps in once the solve answers
    game.AddCoins(Pet::HELP_PRICE);
    const int coins = game.Coins();
    ASSERT_TRUE(scene.Until([&] {
        return scene.call->button->GetGameObject().ActiveInHierarchy() &&
               scene.call->button->interactable;
    }));
    scene.driver.TapElement(scene.call->button->GetGameObject());
    ASSERT_TRUE(scene.Until([&] {
        return scene.buyMoves->GetGameObject().ActiveInHierarchy() &&
               scene.buyMoves->panelAnim->GetState() == vesk::TweenAnimBase::State::COMPLETE;
    }));
    scene.driver.TapElement(scene.buyMoves->coinButton->GetGameObject());
    ASSERT_TRUE(scene.Until([&] { return scene.pet->HelpFlag(); }));
    EXPECT_EQ(game.Coins(), coins - Pet::HELP_PRICE);

    // The pet plays its moves with the hand pressing each tube, the player's taps refused.
    const int moves = game.CurrentNumberOfMoves();
    scene.driver.Tap(0);
    EXPECT_EQ(game.CurrentNumberOfMoves(), moves) << "the gate is closed to the player";
    ASSERT_TRUE(scene.Until([&] { return !scene.pet->HelpFlag(); }));
    EXPECT_EQ(game.CurrentNumberOfMoves(), moves + Pet::GetHelpMoves(0));
    ASSERT_TRUE(scene.Until([&] { return scene.Says("Agora é com você!"); }));
}

}  // namespace

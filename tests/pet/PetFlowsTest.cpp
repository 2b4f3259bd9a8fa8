// The pet's flows on the real main scene: tutorial gate, help offers and moves, comments, rate-us.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "engine/platform/RecordingLinkOpener.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "pet/MessageGenerator.h"
#include "play/UIBall.h"
#include "play/UITopBar.h"
#include "play/UITube.h"
#include "tests/pet/PetScene.h"

namespace {

using Gate = EnableMove::Type;

// Follows the move gate through its stages: NONE until the solver answers, then SINGLE, where the
// source tube alone can be selected, with the hand moving on to the destination once it is.
TEST(PetTutorial, OnTheFirstLevelOnlyTheAnnouncedMoveIsAllowedAndTheHandLeadsTheWay) {
    PetScene scene(2);
    UISortBallGame& game = scene.Game();
    // Loaded from outside the frame loop, the new solve cannot have answered yet: its answer
    // reaches the game only at a frame's hand-off drain.
    game.LoadLevel(0);
    ASSERT_FALSE(scene.driver.LastHint().has_value());
    EXPECT_EQ(game.GetEnableMove().type, Gate::NONE);
    // Clicks the tubes without stepping a frame, so the solver's answer cannot arrive halfway
    // through the loop.
    for (int t = 0; t < static_cast<int>(game.Tubes().size()); ++t)
        scene.driver.Tube(t).OnClick(false);
    EXPECT_EQ(game.SelectedTubeIndex(), -1) << "every tap is refused until the first best move";

    ASSERT_TRUE(scene.driver.WaitForHint());
    // Copied, because the hint may be replaced once moves are tapped and the source and
    // destination are still needed further down.
    const IndexMove m = scene.driver.LastHint()->front();
    EXPECT_EQ(game.GetEnableMove().type, Gate::SINGLE);
    ASSERT_TRUE(scene.Until([&] { return !scene.hand->Moving(); }));
    EXPECT_TRUE(scene.hand->GetGameObject().ActiveSelf());
    const engine::Vector3 source = scene.driver.Tube(m.fromTubeIndex).CenterPos();
    EXPECT_NEAR(scene.hand->GetGameObject().Position().x, source.x, 1e-4);

    // The announced destination is among the refused tubes too, since nothing has been lifted yet.
    for (int t = 0; t < static_cast<int>(game.Tubes().size()); ++t) {
        if (t == m.fromTubeIndex) continue;
        scene.driver.Tap(t);
        EXPECT_EQ(game.SelectedTubeIndex(), -1) << "tube " << t << " is not the announced source";
    }
    scene.driver.Tap(m.fromTubeIndex);
    EXPECT_EQ(game.SelectedTubeIndex(), m.fromTubeIndex);
    ASSERT_TRUE(scene.Until([&] { return !scene.hand->Moving(); }));
    const engine::Vector3 destination = scene.driver.Tube(m.toTubeIndex).CenterPos();
    EXPECT_NEAR(scene.hand->GetGameObject().Position().x, destination.x, 1e-4)
        << "the hand glides to the destination";

    // The tutorial text is said once, with its reading pause; the pet slides out; no call button.
    ASSERT_TRUE(scene.Until([&] {
        return scene.said.size() == 1 && scene.bubble->MessageQueue().empty() &&
               scene.pet->GetComponent<TweenAnimPosition>()->GetState() ==
                   vesk::TweenAnimBase::State::REVERSE_COMPLETE;
    }));
    EXPECT_EQ(scene.said.front(), MessageGenerator::Instance().TutorialMessages(0).front().text);
    // Three more seconds give a repeated text or a late call button time to appear before their
    // absence is checked.
    scene.driver.StepSeconds(3);
    EXPECT_EQ(scene.said.size(), 1u);
    EXPECT_FALSE(scene.call->GetGameObject().ActiveSelf());
}

TEST(PetTutorial, LevelIndexTwoHasNoTutorialAndAllowsEveryMove) {
    PetScene scene(2);
    ASSERT_TRUE(scene.driver.WaitForHint());
    // Time for a message to come up, without which the empty list below would prove little.
    scene.driver.StepSeconds(2);
    EXPECT_TRUE(scene.said.empty());
    EXPECT_EQ(scene.Game().GetEnableMove().type, Gate::ALL);
    EXPECT_FALSE(scene.hand->GetGameObject().ActiveSelf());
    EXPECT_FALSE(scene.call->GetGameObject().ActiveSelf())
        << "the call button shows at load from level index 3";
}

// One row of the boundary table: whether the call button is up after loading the level, and
// whether it is up once a closing message has gone.
struct CallAfterMessage {
    int levelIndex;
    bool shownAtLoad;
    bool shownAfterMessage;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter in failure output; it has to stay in the struct's namespace.
void PrintTo(const CallAfterMessage& c, std::ostream* os) {
    *os << "level index " << c.levelIndex;
}

class CallButtonBoundary : public ::testing::TestWithParam<CallAfterMessage> {};

// The call button shows at load from level index 3, but comes back after a message that closes
// from the first level past the tutorial on.
TEST_P(CallButtonBoundary, ShowsAtLoadFromIndexThreeAndAfterAClosingMessageFromIndexTwo) {
    PetScene scene(GetParam().levelIndex);
    ASSERT_TRUE(scene.driver.WaitForHint());
    EXPECT_EQ(scene.call->GetGameObject().ActiveSelf(), GetParam().shownAtLoad);

    // The last argument asks the bubble to close after the message, and that closing is what can
    // bring the button back.
    scene.pet->ShowMessage(MessageGenerator::Instance().NoMoreMoves(), true, true);
    ASSERT_TRUE(scene.Until([&] {
        return scene.Says(MessageGenerator::Instance().NoMoreMoves().front().text) &&
               scene.bubble->MessageQueue().empty() &&
               scene.pet->GetComponent<TweenAnimPosition>()->GetState() ==
                   vesk::TweenAnimBase::State::REVERSE_COMPLETE;
    }));
    // The pet has just finished sliding out; the button gets one more second to return.
    scene.driver.StepSeconds(1);
    EXPECT_EQ(scene.call->GetGameObject().ActiveSelf(), GetParam().shownAfterMessage);
}

// The three levels straddle both limits: from 1 to 2 the answer after a message flips, from 2 to 3
// the answer at load. The lambda builds test names such as LevelIndex2, which must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(AroundTheTutorial, CallButtonBoundary,
                         ::testing::Values(CallAfterMessage{1, false, false},
                                           CallAfterMessage{2, false, true},
                                           CallAfterMessage{3, true, true}),
                         [](const ::testing::TestParamInfo<CallAfterMessage>& info) {
                             return "LevelIndex" + std::to_string(info.param.levelIndex);
                         });

// The expected moves are written out rather than computed, so the test does not repeat the rule it
// checks.
struct Offer {
    int petIndex;
    int moves;
};

class PetOffers : public ::testing::TestWithParam<Offer> {};

TEST_P(PetOffers, ThePetOffersItsIndexPlusThreeMovesForTenCoins) {
    PetScene scene(5);
    // Written after the scene is built: the pet has to read the save again when it is called, not
    // keep the index it started with.
    scene.Save().petIndex = GetParam().petIndex;  // chosen in the shop while the pet was away
    ASSERT_TRUE(scene.driver.WaitForHint());
    scene.Game().AddCoins(10);
    scene.pet->OnCallPressed();
    ASSERT_TRUE(scene.Until([&] { return scene.buyMoves->GetGameObject().ActiveInHierarchy(); }));
    EXPECT_EQ(scene.pet->CurrentPetIndex(), GetParam().petIndex);
    const TRComponent& offer = *scene.bubble->text->GetComponent<TRComponent>();
    ASSERT_TRUE(offer.LastArgs().has_value());
    // Argument 1 of the offer is the pet's name and argument 2 the number of moves. at() throws if
    // the list is shorter, which GoogleTest reports as a failure.
    EXPECT_EQ(offer.LastArgs()->at(1),
              TRValue(MessageGenerator::Instance().PetNameByIndex(GetParam().petIndex)));
    EXPECT_EQ(offer.LastArgs()->at(2), TRValue(std::int64_t{GetParam().moves}));
    const TRComponent& title = *scene.buyMoves->titleText->GetComponent<TRComponent>();
    // LastText is the untranslated key with its placeholder; the number travels separately in
    // LastArgs.
    EXPECT_EQ(title.LastText(), "{0} Movimentos");
    EXPECT_EQ(title.LastArgs(), TRArgs(std::vector<TRValue>{std::int64_t{GetParam().moves}}));
    EXPECT_EQ(scene.buyMoves->coinPriceText->Text(), " <sprite=\"font_icos\" name=\"coin\">10");
}

// An index out of range falls back to pet 0 for the picture and for the size of the offer alike.
TEST(PetLooks, APetIndexTheGameDoesNotHaveShowsTheFirstPet) {
    PetScene scene(5);
    scene.Save().petIndex = 42;  // a save file edited by hand
    ASSERT_TRUE(scene.driver.WaitForHint());
    scene.pet->OnCallPressed();
    ASSERT_TRUE(scene.Until([&] { return scene.buyMoves->GetGameObject().ActiveInHierarchy(); }));
    EXPECT_EQ(scene.pet->CurrentPetIndex(), 0);
    // Any frame of the first pet: how many frames the solve took decides whether it is blinking.
    const auto shown = scene.pet->GetComponent<engine::ui::Image>()->sprite;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name.rfind("pet_0_", 0), 0u) << shown->name;
    const TRComponent& offer = *scene.bubble->text->GetComponent<TRComponent>();
    // The offer follows the corrected index: 0 + 3 = 3, not 42 + 3 = 45.
    EXPECT_EQ(offer.LastArgs()->at(2), TRValue(std::int64_t{3}));
}

// Both ends of the range: pet 0 offers 0 + 3 = 3 moves and pet 9 offers 9 + 3 = 12.
INSTANTIATE_TEST_SUITE_P(FirstAndLastPet, PetOffers, ::testing::Values(Offer{0, 3}, Offer{9, 12}));

// Hinted moves are played until at most two remain, so the help reaches the win before its third
// move and has to stop there.
TEST(PetHelp, ThreeHelpMovesOnATwoMoveSolutionPlayTwoAndSayDoneWithoutCongratulations) {
    PetScene scene(2);
    ASSERT_TRUE(scene.driver.WaitForHint());
    while (scene.driver.LastHint()->size() > 2) ASSERT_TRUE(scene.driver.PlayHintedMove());
    const int before = scene.Game().CurrentNumberOfMoves();
    scene.BuyHelpWithCoins();
    ASSERT_TRUE(scene.Until([&] { return scene.Game().IsEndGame(); }));
    // Relative to the count taken before, as the moves played to shorten the solution count as
    // well.
    EXPECT_EQ(scene.Game().CurrentNumberOfMoves(), before + 2);
    EXPECT_EQ(scene.Game().Coins(), 0);
    ASSERT_TRUE(scene.Until([&] { return scene.Says("Feito!"); }, 5));
    scene.driver.StepSeconds(1.5);  // the winning ball lands: no congratulations come after
    EXPECT_EQ(scene.said.back(), "Feito!");
    // Marks the win as the help's and not the player's, which is why no congratulation follows.
    EXPECT_TRUE(scene.pet->WinFromHelpFlag());
}

TEST(PetHelp, AHelpStartedWithATubeSelectedPutsItsBallBackFirst) {
    PetScene scene(2);
    ASSERT_TRUE(scene.driver.WaitForHint());
    const IndexMove hint = scene.driver.LastHint()->front();
    // Picks a tube that is not the hinted source: tube 1 if the hint starts at 0, otherwise tube
    // 0. The help's own first move would otherwise start from the tube already selected.
    const int other = hint.fromTubeIndex == 0 ? 1 : 0;
    scene.driver.Tap(other);
    ASSERT_EQ(scene.Game().SelectedTubeIndex(), other);
    scene.BuyHelpWithCoins();
    ASSERT_TRUE(scene.Until([&] { return scene.Says("Agora é com você!"); }));
    EXPECT_EQ(scene.Game().CurrentNumberOfMoves(), 3);
    EXPECT_EQ(scene.Game().SelectedTubeIndex(), -1);
    // Ball positions are meaningful only after the animations have ended.
    ASSERT_TRUE(scene.driver.Settle());
    const UITube& tube = scene.driver.Tube(other);
    const engine::Vector3 top = tube.Balls().back()->GetGameObject().Position();
    // Slots count from 0, so the top ball of a tube holding four belongs in slot 3.
    const engine::Vector3 slot = tube.GetSlotPosition(static_cast<int>(tube.Balls().size()) - 1);
    EXPECT_NEAR(top.y, slot.y, 1e-4) << "the lifted ball went back into its tube";
    EXPECT_EQ(scene.Game().GetEnableMove().type, Gate::ALL);
    ASSERT_TRUE(scene.Until([&] { return scene.call->GetGameObject().ActiveSelf(); }));
    EXPECT_FALSE(scene.pet->WinFromHelpFlag()) << "the help ended without a win";
}

TEST(PetHelp, AfterTheNoMoreMovesWarningHelpIsDeniedUntilAnUndoMakesTheBoardWinnable) {
    PetScene scene(3);
    ASSERT_TRUE(scene.driver.WaitForHint());
    // Gives the Undo further down a move to take back.
    ASSERT_TRUE(scene.driver.PlayHintedMove());
    scene.Game().noMoreMovesEvent.Invoke();  // as the controller reports a lost board
    ASSERT_TRUE(scene.Until([&] {
        return scene.Says("<color={0}>Não há mais movimentos</color> para vencer esta partida.");
    }));
    // Enough for the price, so the refusal cannot come from an empty purse.
    scene.Game().AddCoins(10);
    scene.pet->OnCallPressed();
    ASSERT_TRUE(scene.Until([&] { return scene.Says("Eu não posso ajudar nessa situação..."); }));
    ASSERT_TRUE(scene.Until([&] { return scene.call->GetGameObject().ActiveSelf(); }));
    EXPECT_FALSE(scene.buyMoves->GetGameObject().ActiveSelf());
    EXPECT_EQ(scene.Game().Coins(), 10) << "nothing is charged";

    scene.Game().Undo();  // the board is winnable again: the pet goes away at once
    // Read without stepping a frame: Undo has to clear the flag within the call itself.
    EXPECT_FALSE(scene.pet->NoMoreMovesFlag());
    scene.BuyHelpWithCoins();
    ASSERT_TRUE(scene.Until([&] { return scene.Says("Vamos lá!"); }));
    EXPECT_TRUE(scene.Until([&] { return scene.pet->HelpFlag(); }));
}

// The reminder belongs to the second help alone: the test checks its absence after the first, then
// looks for the offer directly behind it.
TEST(PetHelp, ASecondHelpOnTheSameLevelIsOfferedAgainAfterTheReminder) {
    PetScene scene(4);
    ASSERT_TRUE(scene.driver.WaitForHint());
    scene.BuyHelpWithCoins();
    // Waiting for the call button as well as the flag matters, because the next help is bought
    // through a new call.
    ASSERT_TRUE(scene.Until(
        [&] { return !scene.pet->HelpFlag() && scene.call->GetGameObject().ActiveSelf(); }));
    EXPECT_FALSE(scene.Says("Já te ajudei nesse nível..."));
    scene.BuyHelpWithCoins();
    ASSERT_TRUE(scene.Until([&] { return scene.pet->HelpFlag(); }));
    const auto reminder =
        std::find(scene.said.begin(), scene.said.end(), "Já te ajudei nesse nível...");
    // Guards the dereference of the following element below.
    ASSERT_NE(reminder, scene.said.end());
    EXPECT_EQ(*(reminder + 1), MessageGenerator::Instance().Help(0, 3).front().text)
        << "then the usual offer";
    ASSERT_TRUE(scene.Until([&] { return !scene.pet->HelpFlag(); }));
    // Two helps of three moves each.
    EXPECT_EQ(scene.Game().CurrentNumberOfMoves(), 6);
}

// While the help plays, the screen is kept awake, undo is off and the gate is NONE; a restart in
// the middle must give back all three, though the help never reaches its normal end.
TEST(PetHelp, RestartingDuringTheHelpLeavesUndoWorkingAndTheSleepSettingAsItWas) {
    PetScene scene(4);
    engine::Screen& screen = engine::Services::GetScreen();
    // A value of the test's own, so the restore is seen to bring back what was there before and
    // not a default.
    screen.SetSleepTimeout(30);
    // The top bar's undo button follows the controller's undo state; its restart is the player's.
    const UITopBar* bar = engine::Objects::FindObjectOfType<UITopBar>();
    ASSERT_NE(bar, nullptr);
    const auto undoOn = [bar] {
        return bar->undoButton->GetComponent<engine::ui::CanvasGroup>()->interactable;
    };
    ASSERT_TRUE(scene.driver.WaitForHint());
    ASSERT_TRUE(scene.driver.PlayHintedMove());
    ASSERT_TRUE(undoOn());
    scene.BuyHelpWithCoins();
    ASSERT_TRUE(scene.Until([&] { return scene.pet->HelpFlag(); }));
    EXPECT_EQ(screen.SleepTimeout(), engine::Screen::kNeverSleep);
    EXPECT_FALSE(undoOn());
    EXPECT_EQ(scene.Game().GetEnableMove().type, Gate::NONE);

    scene.driver.TapElement(bar->restartButton->GetGameObject());
    EXPECT_EQ(scene.Game().CurrentNumberOfMoves(), 0) << "the level started again";
    EXPECT_EQ(screen.SleepTimeout(), 30);
    EXPECT_FALSE(scene.pet->HelpFlag());
    EXPECT_EQ(scene.Game().GetEnableMove().type, Gate::ALL);
    EXPECT_FALSE(scene.hand->GetGameObject().ActiveSelf());
    ASSERT_TRUE(scene.driver.WaitForHint());
    ASSERT_TRUE(scene.driver.PlayHintedMove());
    EXPECT_TRUE(undoOn());
    // Ten seconds are ample for a leftover help move to show up as a count above 1.
    scene.driver.StepSeconds(10);
    EXPECT_EQ(scene.Game().CurrentNumberOfMoves(), 1)
        << "the help that was cut short plays on no more";
    // Put back because the next test starts by asserting this setting.
    screen.SetSleepTimeout(engine::Screen::kSystemSetting);
}

// The counterpart of the restart case: here the help plays its three moves to the end and restores
// the setting itself.
TEST(PetHelp, AHelpThatEndsWithoutAWinRestoresTheSleepSetting) {
    PetScene scene(4);
    engine::Screen& screen = engine::Services::GetScreen();
    ASSERT_EQ(screen.SleepTimeout(), engine::Screen::kSystemSetting);
    ASSERT_TRUE(scene.driver.WaitForHint());
    scene.BuyHelpWithCoins();
    ASSERT_TRUE(scene.Until([&] { return scene.pet->HelpFlag(); }));
    EXPECT_EQ(screen.SleepTimeout(), engine::Screen::kNeverSleep);
    ASSERT_TRUE(scene.Until(
        [&] { return !scene.pet->HelpFlag() && scene.call->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(screen.SleepTimeout(), engine::Screen::kSystemSetting);
    EXPECT_EQ(scene.Game().CurrentNumberOfMoves(), 3);
}

TEST(PetComments, AWinByThePlayerIsCongratulated) {
    PetScene scene(2);
    ASSERT_TRUE(scene.driver.WaitForHint());
    ASSERT_TRUE(scene.driver.PlayToTheWin());
    ASSERT_TRUE(scene.Until([&] { return !scene.said.empty(); }, 3));
    // Which of the six is said is left open, so membership is checked and not one text.
    const std::vector<std::string> congratulations{"Muito bem!", "Sensacional!", "É isso aí!",
                                                   "Incrível!",  "Parabéns!",    "Excelente!"};
    EXPECT_NE(std::find(congratulations.begin(), congratulations.end(), scene.said.back()),
              congratulations.end());
}

// ---------------------------------------------------------------- rate us

class PetRateUs : public ::testing::Test {
protected:
    // The opener goes in after the scene member has been built. Services owns it from then on, and
    // links is kept to read what was opened.
    PetRateUs() : scene(2) {
        auto opener = std::make_unique<engine::RecordingLinkOpener>();
        links = opener.get();
        engine::Services::SetLinkOpener(std::move(opener));
    }

    // Finishes levels until the counter is due, then loads the next level above index 1.
    bool AskedOnNextLoad() {
        // Sets the counter directly instead of playing ten levels to their end.
        scene.Save().rateUsCounter = Pet::RATE_US_EVERY;
        scene.Game().LoadLevel(3);
        // False means 15 s went by without the question, which is how the tests confirm that it no
        // longer comes.
        return scene.Until([&] { return scene.rateUs->GetGameObject().ActiveInHierarchy(); }, 15);
    }

    PetScene scene;
    engine::RecordingLinkOpener* links = nullptr;
};

TEST_F(PetRateUs, LaterAsksAgainTenLevelsOnNeverNeverAsksAgain) {
    // One short of the limit, the last value at which loading a level must not ask.
    scene.Save().rateUsCounter = Pet::RATE_US_EVERY - 1;
    scene.Game().LoadLevel(3);
    scene.driver.StepSeconds(8);
    EXPECT_FALSE(scene.rateUs->GetGameObject().ActiveSelf())
        << "nine finished levels are not enough";

    ASSERT_TRUE(AskedOnNextLoad());
    // Asking resets the counter, so after LATER the count starts over from zero.
    EXPECT_EQ(scene.Save().rateUsCounter, 0);
    EXPECT_TRUE(scene.Says("Está curtindo o game?"));
    EXPECT_EQ(scene.said.back(), "Poderia nos avaliar?");
    // Empties the record so that the first sound afterwards is the one made by the answer.
    scene.driver.ClearSounds();
    scene.rateUs->OnLater();
    ASSERT_TRUE(scene.Until([&] { return scene.Says("Valeu."); }));
    EXPECT_EQ(scene.driver.Sounds().front(), "Sfx/click");
    EXPECT_FALSE(scene.Save().rateUsInhibit);

    ASSERT_TRUE(AskedOnNextLoad()) << "LATER asks again";
    scene.rateUs->OnNever();
    ASSERT_TRUE(scene.Until([&] { return !scene.rateUs->GetGameObject().ActiveSelf(); }));
    scene.driver.StepSeconds(2);
    EXPECT_TRUE(scene.Save().rateUsInhibit);
    // The helper makes the counter due again, so only the inhibit flag can hold the question back.
    EXPECT_FALSE(AskedOnNextLoad()) << "NEVER never asks again";
    EXPECT_TRUE(links->Opened().empty());
}

TEST_F(PetRateUs, OkOpensTheStorePageOnceAndNeverAsksAgain) {
    ASSERT_TRUE(AskedOnNextLoad());
    scene.rateUs->OnOK();
    ASSERT_TRUE(scene.Until([&] { return scene.Says("Valeu."); }));
    EXPECT_EQ(links->Opened().size(), 1u);
    EXPECT_TRUE(scene.Save().rateUsInhibit);
    EXPECT_FALSE(AskedOnNextLoad());
    // Still one: the refused question must not have opened the page a second time.
    EXPECT_EQ(links->Opened().size(), 1u);
}

}  // namespace

// The pet's parts on the real main scene: the bubble's paging, the buy-moves screen, the call
// button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRect.h"
#include "pet/MessageGenerator.h"
#include "tests/pet/PetScene.h"

namespace {

using State = vesk::TweenAnimBase::State;

// ---------------------------------------------------------------- bubble

struct Pause {
    // Page length as the last character index minus the first, so a page of six characters counts
    // as 5.
    int n;
    double seconds;
};

class ReadingPauses : public ::testing::TestWithParam<Pause> {};

// The pause is a tenth of a second per character, held between 1.25 s and 5 s.
TEST_P(ReadingPauses, GrowWithThePageBetweenAQuarterAndTheWholeOfFiveSeconds) {
    EXPECT_NEAR(TalkBuuble::ReadingPause(GetParam().n), GetParam().seconds, 1e-6);
}

// 8 characters would give 0.8 s and are raised to 1.25; 13 give 1.3, just above the floor; 49 give
// 4.9, just below the ceiling; 60 would give 6 and are cut to 5.
INSTANTIATE_TEST_SUITE_P(PageLengths, ReadingPauses,
                         ::testing::Values(Pause{0, 1.25}, Pause{8, 1.25}, Pause{13, 1.3},
                                           Pause{30, 3.0}, Pause{49, 4.9}, Pause{60, 5.0},
                                           Pause{400, 5.0}));

// Watches the bubble frame by frame: when each page came up, and how it stands at the end.
struct PageLog {
    std::vector<double> upAt;  // seconds since the start, per page shown
    // Runs parallel to upAt: entry i is the page, counted from 1, that came up at upAt[i].
    std::vector<int> pages;
};

// Steps the scene itself and samples it after each frame, so a message has to be started before
// the call, and the times are exact to about one frame.
PageLog Watch(PetScene& scene, double seconds) {
    PageLog log;
    auto* text = scene.bubble->text.Get();
    auto* textAnim = text->GetComponent<vesk::TweenAnimBase>();
    int lastPage = 0;
    bool wasUp = false;
    const int frames = static_cast<int>(seconds / PlayDriver::FRAME);
    for (int f = 0; f < frames; ++f) {
        scene.driver.Step();
        const bool up = textAnim->GetState() == State::COMPLETE;
        // A page counts as new when its text has just finished appearing, or when the page number
        // changes while the text stays up. Without the second case, a swap within one frame would
        // be missed.
        if (up && (!wasUp || text->pageToDisplay != lastPage)) {
            // Frame f has already been stepped, so its end lies at f + 1 frame lengths.
            log.upAt.push_back((f + 1) * PlayDriver::FRAME);
            log.pages.push_back(text->pageToDisplay);
        }
        wasUp = up;
        lastPage = text->pageToDisplay;
    }
    return log;
}

TEST(TalkBubble, AThreePageLastMessagePausesAfterPagesOneAndTwoAndKeepsPageThree) {
    PetScene scene(2);
    ASSERT_TRUE(scene.driver.WaitForHint());
    const std::string longText =
        "Esta mensagem de teste é longa de propósito, para que o balão a mostre em várias páginas, "
        "uma depois "
        "da outra, cada uma com a sua pausa de leitura, até a última página, que fica na tela sem "
        "pausa "
        "nenhuma porque é a última.";
    // Drops earlier sounds so that the voice count below belongs to this message.
    scene.driver.ClearSounds();
    std::vector<TRText> msgs{TRText(longText)};
    scene.pet->ShowMessage(msgs, true, false);
    // Well beyond the need: even at the 5 s ceiling, three pages take 15 s plus their short
    // animations.
    const PageLog log = Watch(scene, 40);
    auto* text = scene.bubble->text.Get();
    ASSERT_EQ(text->PageCount(), 3) << "the test text should fill three pages of the bubble";
    ASSERT_EQ(log.pages, (std::vector<int>{1, 2, 3}));
    int voices = 0;
    // The comparison yields 0 or 1, so the sum counts the matching sounds.
    for (const std::string& s : scene.driver.Sounds()) voices += s == "Sfx/voice0";
    EXPECT_EQ(voices, 3) << "one voice blip per page";
    auto* textAnim = text->GetComponent<vesk::TweenAnimBase>();
    // Three pages have two gaps. The character index calls count pages from 0, while pageToDisplay
    // counts from 1.
    for (int i = 0; i < 2; ++i) {
        const double pause = TalkBuuble::ReadingPause(text->PageLastCharacterIndex(i) -
                                                      text->PageFirstCharacterIndex(i));
        // From one page fully up to the next: the reading pause, the page going, the next coming.
        EXPECT_NEAR(log.upAt[i + 1] - log.upAt[i], pause + 2 * textAnim->duration,
                    3 * PlayDriver::FRAME)
            << i;
    }
    EXPECT_EQ(text->pageToDisplay, 3);
    EXPECT_EQ(textAnim->GetState(), State::COMPLETE) << "page three stays on screen";
    EXPECT_EQ(scene.bubble->buuble->GetComponent<vesk::TweenAnimBase>()->GetState(),
              State::COMPLETE);
}

// With closing asked for, the second message is followed by the text and the bubble both running
// their animations backwards.
TEST(TalkBubble, TwoMessagesClosingLaterEachGetTheirPauseAndThenTheBubbleCloses) {
    PetScene scene(2);
    ASSERT_TRUE(scene.driver.WaitForHint());
    std::vector<TRText> msgs{
        TRText("Curta."), TRText("Esta segunda mensagem tem sessenta caracteres, mais ou menos.")};
    scene.pet->ShowMessage(msgs, true, true);
    const PageLog log = Watch(scene, 15);
    ASSERT_EQ(log.upAt.size(), 2u);
    auto* textAnim = scene.bubble->text->GetComponent<vesk::TweenAnimBase>();
    // "Curta." has six characters, so its index difference is 5; that would give 0.5 s and is
    // raised to 1.25 s.
    EXPECT_NEAR(log.upAt[1] - log.upAt[0], TalkBuuble::ReadingPause(5) + 2 * textAnim->duration,
                3 * PlayDriver::FRAME);
    EXPECT_EQ(scene.bubble->buuble->GetComponent<vesk::TweenAnimBase>()->GetState(),
              State::REVERSE_COMPLETE);
    EXPECT_EQ(textAnim->GetState(), State::REVERSE_COMPLETE);
}

// The body takes its width from the text: wide enough for the line with an inset on both sides,
// and for long texts the last entry of bodySizes.
TEST(TalkBubble, AShortMessageGetsANarrowBodyAndALongOneTheWidest) {
    PetScene scene(2);
    const auto* body = scene.bubble->buuble->GetComponent<engine::ui::LayoutRect>();
    std::vector<TRText> shortOne{TRText("Feito!")};
    scene.pet->ShowMessage(shortOne, true, false);
    scene.driver.StepSeconds(2);
    // Kept by value, since the second message resizes the same body.
    const float narrow = body->sizeDelta.x;
    EXPECT_LT(narrow, static_cast<float>(scene.bubble->bodySizes.back()->rect.width));
    // Measures the line by adding the advance of each element in the text.
    float line = 0;
    for (const auto& e : scene.bubble->text->Elements())
        line += scene.bubble->text->ElementAdvance(e);
    EXPECT_GE(narrow, line + 2 * scene.bubble->textInset) << "the text fits inside with its inset";
    EXPECT_EQ(scene.bubble->buuble->sprite->rect.width, static_cast<int>(narrow))
        << "a picture of that width, unstretched";

    std::vector<TRText> longOne{MessageGenerator::Instance().TutorialMessages(0)};
    scene.pet->ShowMessage(longOne, true, false);
    scene.driver.StepSeconds(2);
    EXPECT_EQ(body->sizeDelta.x, static_cast<float>(scene.bubble->bodySizes.back()->rect.width));
}

TEST(TalkBubble, AnEmptyImmediateListLeavesThePageOnScreen) {
    PetScene scene(2);
    std::vector<TRText> first{TRText("Fica.")};
    scene.pet->ShowMessage(first, true, false);
    scene.driver.StepSeconds(3);
    auto* textAnim = scene.bubble->text->GetComponent<vesk::TweenAnimBase>();
    ASSERT_EQ(textAnim->GetState(), State::COMPLETE);
    // The closing argument is true here, yet an empty list must not close the bubble or take the
    // page away.
    scene.pet->ShowMessage({}, true, true);
    scene.driver.StepSeconds(1);
    EXPECT_EQ(textAnim->GetState(), State::COMPLETE);
    EXPECT_EQ(scene.said.back(), "Fica.");
}

// The offer is used because it carries a name and a number as arguments, which have to be filled
// in again in the new language.
TEST(TalkBubble, AMessageOnScreenFollowsALanguageChange) {
    PetScene scene(5);
    scene.Game().AddCoins(10);
    scene.pet->OnCallPressed();
    ASSERT_TRUE(scene.Until([&] { return scene.buyMoves->GetGameObject().ActiveSelf(); }));
    Translation::SetLanguage("en");
    // Checked without a frame in between: SetLanguage itself refreshes the text on screen.
    EXPECT_NE(scene.bubble->text->Text().find("Manu the Star"), std::string::npos)
        << scene.bubble->text->Text();
    // The number sits between markup tags, so it is searched for with its surrounding angle
    // brackets.
    EXPECT_NE(scene.bubble->text->Text().find(">3<"), std::string::npos);
    // The language is static and would otherwise carry over into later tests.
    Translation::SetLanguage("pt-BR");
}

// ---------------------------------------------------------------- buy-moves screen

// Runs a screen's routine in the scene as the pet would, and keeps what it calls back.
class Host final : public engine::Component {};

// Drives the screen's routine directly from a host object, without the pet, and records in calls
// what the callback reports: true for paid, false for declined.
class BuyMoves : public ::testing::Test {
protected:
    BuyMoves() : scene(5) {
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(scene.driver.WaitForHint());
    }
    void Offer(int coins, int moves = 7) {
        // Takes away whatever the purse holds before adding, so the balance is exactly the
        // requested one.
        scene.Game().SubCoins(scene.Game().Coins());
        scene.Game().AddCoins(coins);
        calls.clear();
        host->StartRoutine(
            scene.buyMoves->ShowCo(10, moves, [this](bool paid) { calls.push_back(paid); }));
        // Half a second covers the fade-in, so tests start with the screen fully up.
        scene.driver.StepSeconds(0.5);
    }
    BuyMoveScreen& Screen() { return *scene.buyMoves; }
    bool Up() { return Screen().GetGameObject().ActiveSelf(); }

    PetScene scene;
    Host* host = nullptr;
    std::vector<bool> calls;
};

// Checks both sides of the price of 10, reusing the same screen for a second offer after the first
// was declined.
TEST_F(BuyMoves, NineCoinsCannotPayTenAndTenCoinsPayAndLeaveNothing) {
    Offer(9);
    EXPECT_FALSE(Screen().coinButton->interactable);
    Screen().OnCoin();  // a press that reaches it all the same takes nothing
    scene.driver.Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(scene.Game().Coins(), 9);
    Screen().OnClose();
    scene.driver.StepSeconds(0.5);
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(scene.Game().Coins(), 9);

    Offer(10);
    EXPECT_TRUE(Screen().coinButton->interactable);
    Screen().OnCoin();
    // A single frame: the callback is due now, before the fade-out has finished.
    scene.driver.Step();
    EXPECT_EQ(calls, std::vector<bool>{true}) << "the callback comes as closing begins";
    EXPECT_TRUE(Up()) << "still fading out";
    EXPECT_EQ(scene.Game().Coins(), 0);
    scene.driver.StepSeconds(0.5);
    EXPECT_FALSE(Up());
}

// The key stays the same in each language; what the player reads is compared with a translation
// made separately from the same key and number.
TEST_F(BuyMoves, TheTitleNamesTheMovesInTheCurrentLanguage) {
    Translation::SetLanguage("en");
    Offer(0, 7);
    const TRComponent& title = *Screen().titleText->GetComponent<TRComponent>();
    EXPECT_EQ(title.LastText(), "{0} Movimentos");
    EXPECT_EQ(Screen().titleText->Text(),
              Translation::Format(Translation::TR("{0} Movimentos", true), {std::int64_t{7}}));
    EXPECT_NE(Screen().titleText->Text().find('7'), std::string::npos);
    Translation::SetLanguage("pt-BR");
}

TEST_F(BuyMoves, AVideoWatchedToTheEndPaysHalfASecondAfterTheReward) {
    Offer(0);
    EXPECT_FALSE(Screen().videoButton->interactable) << "no video loaded yet";
    auto ad = scene.LoadVideo();
    // Gives the screen frames in which to notice the loaded video and enable its button.
    scene.driver.Step(2);
    ASSERT_TRUE(Screen().videoButton->interactable);
    Screen().videoButton->onClick.Invoke();
    EXPECT_EQ(ad->shown, 1);
    // The reward comes before the closing; closing without it counts as a video given up.
    ad->Earn();
    ad->Close();
    scene.driver.Step(2);
    EXPECT_TRUE(Screen().IgnoringInput());
    Screen().OnCoin();  // ignored: a reward cannot be followed by a coin payment
    EXPECT_TRUE(calls.empty());
    // 0.3 s lies before the half second, and the next 0.3 s bring the total to 0.6 s, past it.
    scene.driver.StepSeconds(0.3);
    EXPECT_TRUE(calls.empty());
    scene.driver.StepSeconds(0.3);
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_EQ(scene.Game().Coins(), 0);
}

// A video closed without its reward leaves the offer open and unanswered, so a second video can
// still pay for it.
TEST_F(BuyMoves, AVideoClosedEarlyPaysNothingAndWiresTheNextVideo) {
    Offer(0);
    auto first = scene.LoadVideo();
    scene.driver.Step(2);
    Screen().videoButton->onClick.Invoke();
    first->Close();
    scene.driver.Step(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Up());
    EXPECT_FALSE(Screen().videoButton->interactable) << "until another video is loaded";
    auto second = scene.LoadVideo();
    scene.driver.Step(2);
    EXPECT_TRUE(Screen().videoButton->interactable);
    Screen().videoButton->onClick.Invoke();
    EXPECT_EQ(second->shown, 1);
    // The first video stays at one showing: the button has to be tied to the new video alone, not
    // to both.
    EXPECT_EQ(first->shown, 1);
}

TEST_F(BuyMoves, AnOfferAnsweredWithoutItsVideoLetsTheVideoGo) {
    // A player who always pays with coins is offered a video every time: none may stay behind.
    std::vector<std::weak_ptr<FakeRewardedAd>> offered;
    for (int i = 0; i < 4; ++i) {
        Offer(10);
        // Just a weak reference is kept, so expired() further down tells whether the game has
        // dropped its own.
        offered.push_back(scene.LoadVideo());
        scene.driver.Step(2);
        ASSERT_TRUE(Screen().videoButton->interactable);
        // Alternates the two ways out: offers 0 and 2 are paid with coins, 1 and 3 are closed.
        if (i % 2 == 0) {
            Screen().OnCoin();
        } else {
            Screen().OnClose();
        }
        scene.driver.StepSeconds(0.5);
        ASSERT_FALSE(Up());
        EXPECT_TRUE(offered.back().expired()) << "offer " << i;
    }
}

TEST_F(BuyMoves, ALevelLoadWhileTheOfferIsUpEndsItWithoutPaymentOrMessage) {
    scene.Game().AddCoins(10);
    scene.pet->OnCallPressed();
    ASSERT_TRUE(scene.Until([&] { return Up(); }));
    // Remembered so that a message said after the load shows up as a difference.
    const std::size_t said = scene.said.size();
    scene.Game().LoadLevel(6);
    EXPECT_FALSE(Up()) << "gone at once, without a fade";
    // Time enough for a routine still alive to have spoken or started the help.
    scene.driver.StepSeconds(4);
    EXPECT_EQ(scene.said.size(), said) << "no \"Talvez outra hora...\"";
    EXPECT_EQ(scene.Game().Coins(), GameSave::Instance().data.coins);
    EXPECT_FALSE(scene.pet->HelpFlag());
}

// One frame into the fade-in the answer arrives; the routine must not lose it while it is still
// waiting for the fade to end.
TEST_F(BuyMoves, AnAnswerDuringTheFadeInStillCallsBack) {
    scene.Game().AddCoins(10);
    host->StartRoutine(Screen().ShowCo(10, 3, [this](bool paid) { calls.push_back(paid); }));
    scene.driver.Step();
    Screen().OnCoin();
    scene.driver.StepSeconds(1);
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_FALSE(Up());
}

// ---------------------------------------------------------------- call button

class CallButtons : public ::testing::Test {
protected:
    CallButtons() : scene(2) { EXPECT_TRUE(scene.driver.WaitForHint()); }
    CallButton& Call() { return *scene.call; }
    // Reads the button's own flag, which can be true while the call object around it is hidden.
    bool ButtonShown() { return Call().button->GetGameObject().ActiveSelf(); }
    bool LoadingShown() { return Call().loadImage->GetGameObject().ActiveSelf(); }
    // The tween runs backwards to reveal: its visible end is REVERSE_COMPLETE.
    vesk::TweenAnimBase& Fade() { return *Call().GetComponent<vesk::TweenAnimBase>(); }

    PetScene scene;
};

TEST_F(CallButtons, FromLevelIndexThreeTheLoadingPictureGivesWayToTheButtonWhenTheSolverAnswers) {
    scene.Game().LoadLevel(3);  // a new solve: it cannot have answered yet
    EXPECT_TRUE(Call().GetGameObject().ActiveSelf());
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(ButtonShown());
    ASSERT_TRUE(scene.driver.WaitForHint());
    ASSERT_TRUE(scene.Until([&] {
        return ButtonShown() && Call().button->interactable && Fade().GetState() != State::RUNNING;
    }));
    EXPECT_FALSE(LoadingShown());
    // A second answer with the button in place changes nothing.
    Call().EnableButton();
    // If the repeated call had started another swap, the fade would be running within these
    // frames.
    scene.driver.Step(3);
    EXPECT_NE(Fade().GetState(), State::RUNNING);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(CallButtons, AnAnswerDuringTheFadeInWaitsForItThenFadesOutAndInWithTheButton) {
    scene.Game().LoadLevel(3);
    ASSERT_TRUE(scene.driver.WaitForHint());
    // Waits for the first solve and its swap to finish; the restart below relies on that finished
    // solve for its immediate answer.
    ASSERT_TRUE(scene.Until([&] {
        return ButtonShown() && Call().button->interactable && Fade().GetState() != State::RUNNING;
    }));
    // A restart is answered from the level's finished solve within the load, as the fade-in
    // begins; no worker answers later, so every frame below is the same on any machine.
    scene.Game().Restart();
    ASSERT_TRUE(scene.driver.LastHint().has_value()) << "answered during the load";
    ASSERT_EQ(Fade().GetState(), State::RUNNING) << "fading in";
    ASSERT_TRUE(LoadingShown());
    const auto* group = Call().GetComponent<engine::ui::CanvasGroup>();
    // The alpha climbs to 1 on the loading picture, falls to 0, and climbs again on the button.
    std::vector<std::pair<float, bool>> frames;  // alpha, button shown
    for (int f = 0; f < 90; ++f) {
        scene.driver.Step();
        frames.emplace_back(group->alpha, ButtonShown());
    }
    // One index walks through three stretches: up to the first full alpha, on to the first zero,
    // then the rest. The button may be shown in the last stretch alone.
    std::size_t i = 0;
    while (i < frames.size() && frames[i].first < 1.0f)
        EXPECT_FALSE(frames[i++].second) << "fade-in, frame " << i;
    // Running out of samples here would mean the alpha never reached 1.
    ASSERT_LT(i, frames.size());
    while (i < frames.size() && frames[i].first > 0.0f)
        EXPECT_FALSE(frames[i++].second) << "fade-out, frame " << i;
    ASSERT_LT(i, frames.size());
    // i now counts the frames of the fade-in and fade-out together; a swap made at once would
    // leave it near zero.
    EXPECT_GT(i, 20u) << "the swap waited for the fade-in and faded out first";
    while (i < frames.size()) EXPECT_TRUE(frames[i++].second);
    EXPECT_EQ(frames.back().first, 1.0f);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Call().button->interactable);
}

// With the object hidden there is nothing to fade, so the pictures change places directly and the
// object itself stays inactive.
TEST_F(CallButtons, AnAnswerWhileHiddenSwapsSilentlyAndTheNextShowRevealsTheButton) {
    scene.Game().LoadLevel(3);
    // Starts a hide that takes some frames, hence the wait before the answer is awaited.
    Call().Hide();
    ASSERT_TRUE(scene.Until([&] { return !Call().GetGameObject().ActiveSelf(); }));
    ASSERT_TRUE(scene.driver.WaitForHint());
    scene.driver.Step(2);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(Call().GetGameObject().ActiveSelf());
    Call().Show();
    ASSERT_TRUE(scene.Until([&] { return Fade().GetState() == State::REVERSE_COMPLETE; }));
    EXPECT_TRUE(ButtonShown());
}

// ---------------------------------------------------------------- hand

TEST(PointingHand, APressShowsTheFirstHalfOfTheFramesAndAReleaseTheRestEndingAtRest) {
    PetScene scene(2);
    ASSERT_TRUE(
        scene.driver.WaitForHint());  // the pet puts the hand away at each hint off the tutorial
    BigHand& hand = *scene.hand;
    hand.Show();
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<int> frames;
    host->StartRoutine(hand.ClickDownCo());
    for (int f = 0; f < 40; ++f) {
        // Records an index only when it changes, so the list gives the order of pictures whatever
        // their duration.
        if (frames.empty() || frames.back() != hand.FrameIndex())
            frames.push_back(hand.FrameIndex());
        scene.driver.Step();
    }
    // The index is read before each step, so a list that starts with 1 and not 0 also shows that
    // the routine has begun inside StartRoutine.
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
    frames.clear();
    host->StartRoutine(hand.ClickUpCo());
    for (int f = 0; f < 40; ++f) {
        if (frames.empty() || frames.back() != hand.FrameIndex())
            frames.push_back(hand.FrameIndex());
        scene.driver.Step();
    }
    // The release goes through picture 3 and ends on 0, the picture at rest.
    EXPECT_EQ(frames, (std::vector<int>{3, 0}));
}

// Starts a fade-out, cuts it off with an immediate hide and shows the hand again; the abandoned
// fade must not go on to hide it or lower its alpha.
TEST(PointingHand, AFadeOutCutShortAndShownAgainStaysVisible) {
    PetScene scene(2);
    ASSERT_TRUE(
        scene.driver.WaitForHint());  // the pet puts the hand away at each hint off the tutorial
    BigHand& hand = *scene.hand;
    hand.Show();
    scene.driver.StepSeconds(1);
    hand.Hide(false);
    hand.Hide(true);
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    host->StartRoutine(hand.ShowCo());
    // Long enough for a leftover fade to do its damage before the alpha is read.
    scene.driver.StepSeconds(2);
    EXPECT_TRUE(hand.GetGameObject().ActiveSelf());
    EXPECT_NEAR(hand.GetComponent<engine::SpriteRenderer>()->GetColor().a, 1.0f, 1e-4);
}

}  // namespace

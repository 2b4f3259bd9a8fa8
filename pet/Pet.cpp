// The pet's flows: tutorial guidance, help offers and help moves, comments, rate-us and the blink.
#include "pet/Pet.h"

#include <functional>
#include <utility>

#include "audio/Sfx.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/platform/Random.h"
#include "engine/platform/Services.h"
#include "engine/routines/Waits.h"
#include "monetisation/StorePage.h"
#include "pet/BigHand.h"
#include "pet/BuyMoveScreen.h"
#include "pet/CallButton.h"
#include "pet/MessageGenerator.h"
#include "pet/RateUsScreen.h"
#include "pet/ScreenAwake.h"
#include "pet/TalkBuuble.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"
#include "tween/TweenAnimPosition.h"
#include "util/RoutineHelper.h"

namespace {

using State = vesk::TweenAnimBase::State;

const MessageGenerator& Messages() {
    return MessageGenerator::Instance();
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void Pet::Awake() {
    anim = GetComponent<TweenAnimPosition>();
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (uISortBallGame) {
        UISortBallGame& game = *uISortBallGame;
        game.levelLoadEvent.Add([this](int levelIndex) { OnLevelLoad(levelIndex); });
        game.bestMoveEvent.Add([this](const std::vector<IndexMove>& moves) { OnBestMove(moves); });
        game.tubeSelectedEvent.Add([this](int index) { OnTubeSelected(index); });
        game.levelCompleteEvent.Add([this] { OnLevelComplete(); });
        game.modelLevelCompleteEvent.Add([this] { OnModelLevelComplete(); });
        game.noMoreMovesEvent.Add([this] { OnNoMoreMoves(); });
    }
    if (callButton) callButton->onClick.Add([this] { OnCallPressed(); });
    SetSpriteIndex(GameSave::Instance().data.petIndex);
}

void Pet::Start() {
    if (RoutineHelper* helper = RoutineHelper::Instance())
        helper->StartRoutineOnce(this, BlinkAnim(engine::Handle<Pet>(this)));
}

engine::Routine Pet::BlinkAnim(engine::Handle<Pet> self) {
    // RoutineHelper's object outlives the scene: the pet is looked up again after every wait.
    while (self) {
        if (self->blinkAnim) {
            self->blinkAnim->Stop();
            self->blinkAnim->Play();
        }
        // Drawn anew each round, so the blinks come 1 to 4 seconds apart without a fixed beat.
        const float pause =
            engine::Services::GetRandom().Range(BLINK_MIN_SECONDS, BLINK_MAX_SECONDS);
        co_await engine::WaitForSeconds(pause);
    }
}

// ---------------------------------------------------------------- pictures

std::shared_ptr<const engine::gfx::Sprite> Pet::GetSpriteByIndex(int index) const {
    // Each pet owns three sprites in a row and the first one is its still picture: index 2 reads
    // entry 6.
    const int entry = SPRITES_PER_PET * index;
    if (index < 0 || entry >= static_cast<int>(petSprites.size())) return nullptr;
    return petSprites[static_cast<std::size_t>(entry)];
}

void Pet::SetSpriteIndex(int index) {
    // A save file from a build with more pets, or edited by hand, shows the first pet.
    if (index < 0 || index >= PetCount()) index = 0;
    currentPetIndex = index;
    // With fewer than three sprites PetCount is 0 and the index has just become 0; returning here
    // keeps the iterators below inside the vector.
    if (PetCount() == 0) return;
    // Pet 2 takes entries 6, 7 and 8. PetCount rounds down, so an incomplete group at the end is
    // never selected and the range always fits.
    const auto first = petSprites.begin() + SPRITES_PER_PET * index;
    if (auto* image = GetComponent<engine::ui::Image>()) image->sprite = *first;
    if (spriteSequence)
        spriteSequence->SetSprites(SpriteSequence::Sprites(first, first + SPRITES_PER_PET));
}

// ---------------------------------------------------------------- board helpers

UITube* Pet::Tube(int tubeIndex) const {
    if (!uISortBallGame) return nullptr;
    const auto& tubes = uISortBallGame->UiTubes();
    // Moves are kept across waits, so their indices are checked against the board as it is now,
    // not as it was when the move was announced.
    if (tubeIndex < 0 || tubeIndex >= static_cast<int>(tubes.size())) return nullptr;
    return tubes[static_cast<std::size_t>(tubeIndex)].Get();
}

std::optional<engine::Vector2> Pet::TubeCentre(int tubeIndex) const {
    const UITube* tube = Tube(tubeIndex);
    if (!tube) return std::nullopt;
    const engine::Vector3 c = tube->CenterPos();
    return engine::Vector2(c.x, c.y);
}

// ---------------------------------------------------------------- messages

void Pet::ShowMessage(std::vector<TRText> msgs, bool immediate, bool closeLater) {
    // Stops every flow on this component, the caller's included. A running flow must therefore
    // await ShowMessageCo instead of calling this.
    StopAllRoutines();
    StartRoutine(ShowMessageCo(std::move(msgs), immediate, closeLater));
}

engine::Routine Pet::ShowMessageCo(std::vector<TRText> msgs, bool immediate, bool closeLater) {
    if (msgs.empty()) co_return;
    if (callButton) callButton->Hide();
    // COMPLETE means that an earlier message left the pet in view; it then speaks on without a
    // second slide or a change of picture.
    if (anim && anim->GetState() != State::COMPLETE) {
        SetSpriteIndex(
            GameSave::Instance().data.petIndex);  // a pet chosen in the shop shows from here on
        PlaySfx("slide", "slide");
        co_await anim->PlayCo();
    }
    if (talkBuuble) co_await talkBuuble->ShowMessage(std::move(msgs), immediate, closeLater);
    // Leaves the pet in view for the next message or prompt; the flow that passed false decides
    // when it goes.
    if (!closeLater) co_return;
    PlaySfx("slide", "slide");
    if (anim) co_await anim->PlayReverseCo();
    // Past the tutorial the button comes back after every message that closes, also on the one
    // level (index 2) where it does not show at load yet.
    if (currentLevelIndex > MAX_TUTORIAL_LEVEL_INDEX && callButton) callButton->Show();
}

engine::Routine Pet::StopShowMessageCo() {
    if (anim) anim->Pause();
    if (talkBuuble) co_await talkBuuble->RecalCo();
    // In either of these states the pet is already out of view, so no slide sound is due.
    if (anim && anim->GetState() != State::WAITING && anim->GetState() != State::REVERSE_COMPLETE)
        PlaySfx("slide", "slide");
    if (anim) co_await anim->PlayReverseCo();
    if (callButton) callButton->Show();
}

// ---------------------------------------------------------------- controller events

void Pet::OnLevelLoad(int levelIndex) {
    // A help cut short here puts the sleep setting back as its guard goes; the level load
    // itself has switched undo on again.
    StopAllRoutines();
    move.reset();
    noMoreMovesFlag = false;
    helpFlag = false;
    winFromHelpFlag = false;
    helpedThisLevel = false;
    currentLevelIndex = levelIndex;
    if (anim) anim->Stop();
    if (talkBuuble) talkBuuble->Stop();
    if (bigHand) bigHand->Hide(true);
    if (!uISortBallGame) return;
    if (levelIndex <= MAX_TUTORIAL_LEVEL_INDEX) {
        // The tubes stay locked until OnBestMove opens the one move to be taught.
        uISortBallGame->GetEnableMove().DisableAll();
        ShowMessage(Messages().TutorialMessages(currentLevelIndex), false, true);
        return;
    }
    uISortBallGame->GetEnableMove().EnableAll();
    GameSave& save = GameSave::Instance();
    if (!save.data.rateUsInhibit && save.data.rateUsCounter >= RATE_US_EVERY) {
        // Reset when the question is put, not when it is answered: a level load that cuts the flow
        // short does not bring the question back on the next level.
        save.data.rateUsCounter = 0;
        StartRoutine(AskRateUsCo());
        save.Save();
    }
}

void Pet::OnBestMove(const std::vector<IndexMove>& moveList) {
    if (moveList.empty()) return;
    // Only the first move is kept. Each later announcement replaces it, and HelpMoves relies on
    // that to find its next move.
    move = moveList.front();
    if (currentLevelIndex <= MAX_TUTORIAL_LEVEL_INDEX) {
        if (bigHand) {
            if (const auto centre = TubeCentre(move->fromTubeIndex)) {
                if (bigHand->GetGameObject().ActiveSelf()) {
                    bigHand->MoveTo(*centre);
                } else {
                    bigHand->SetPos(*centre);
                    bigHand->Show();
                }
            }
        }
        // During the tutorial the player can make only the move the hand points at.
        if (uISortBallGame) uISortBallGame->GetEnableMove().EnableSingle(*move);
    } else if (!helpFlag && bigHand) {
        // Past the tutorial the hand belongs to HelpMoves. Without the helpFlag test, the
        // announcement after each helped move would hide it in the middle of the help.
        bigHand->Hide(true);
    }
    // A move has been found after the board was reported dead, so that message no longer holds: it
    // is cut off and the pet withdrawn.
    if (noMoreMovesFlag) {
        StopAllRoutines();
        StartRoutine(StopShowMessageCo());
        noMoreMovesFlag = false;
    }
}

void Pet::OnTubeSelected(int index) {
    if (currentLevelIndex > MAX_TUTORIAL_LEVEL_INDEX || !move || index != move->fromTubeIndex ||
        !bigHand)
        return;
    // Once the player has picked the right source tube, the hand goes on to the destination.
    if (const auto centre = TubeCentre(move->toTubeIndex)) bigHand->MoveTo(*centre);
}

void Pet::OnNoMoreMoves() {
    // A repeated report must not restart the message; the flag holds until a best move or a level
    // load clears it.
    if (noMoreMovesFlag) return;
    ShowMessage(Messages().NoMoreMoves(), true, true);
    noMoreMovesFlag = true;
}

void Pet::OnModelLevelComplete() {
    if (callButton) callButton->Hide();
    if (buyMoveScreen) buyMoveScreen->Hide();
}

void Pet::OnLevelComplete() {
    // After a win by help HelpMoves says its own closing words. ShowMessage here would also stop
    // that routine before it gives back the tap gate and undo.
    if (!winFromHelpFlag) ShowMessage(Messages().Congratulations(), true, false);
    if (bigHand) bigHand->Hide(false);
    if (buyMoveScreen) buyMoveScreen->Hide();
}

// ---------------------------------------------------------------- help

void Pet::OnCallPressed() {
    PlaySfx("call", "sfx");
    OnHelp();
}

void Pet::OnHelp() {
    StopAllRoutines();
    StartRoutine(OnHelpCo());
}

engine::Routine Pet::OnHelpCo() {
    if (callButton) callButton->Hide();
    co_await engine::WaitForSeconds(CALL_PAUSE);
    // There is no move to play on a dead board, so help is refused before anything is offered for
    // sale.
    if (noMoreMovesFlag) {
        std::vector<TRText> said = Messages().DenyHelp();
        co_await ShowMessageCo(std::move(said), true, true);
        // ShowMessageCo brings the button back only past index 1; this call covers the tutorial
        // levels.
        if (callButton) callButton->Show();
        co_return;
    }
    // The offer names the pet that is about to slide in, also one just chosen in the shop.
    if (anim && anim->GetState() != State::COMPLETE)
        SetSpriteIndex(GameSave::Instance().data.petIndex);
    // Read after the picture is refreshed, so that name, picture and number belong to the same
    // pet: pet 0 gives 3 moves, pet 9 gives 12.
    const int moves = GetHelpMoves(currentPetIndex);
    // Help can be bought again on the same level; the pet remarks on it before it offers.
    std::vector<TRText> offer;
    if (helpedThisLevel) offer.push_back(Messages().YHelpNoRepeat().front());
    for (TRText& m : Messages().Help(currentPetIndex, moves)) offer.push_back(std::move(m));
    co_await ShowMessageCo(std::move(offer), true, false);
    // Counts as refused until the screen reports otherwise; with no screen or no callback the flow
    // takes the cancel path.
    bool paid = false;
    if (buyMoveScreen) {
        std::function<void(bool)> onResult = [&paid](bool result) { paid = result; };
        co_await buyMoveScreen->ShowCo(HELP_PRICE, moves, onResult);
    }
    if (!paid) {
        std::vector<TRText> said = Messages().HelpCancel();
        co_await ShowMessageCo(std::move(said), true, true);
        co_return;
    }
    std::vector<TRText> said = Messages().HelpStart();
    co_await ShowMessageCo(std::move(said), true, false);
    co_await HelpMoves(moves);
    if (uISortBallGame && uISortBallGame->IsEndGame()) co_return;  // the pet stays with "Feito!"
    // After an unfinished help the pet has already slid out, so the state check in
    // StopShowMessageCo keeps the sound from playing again; the call still brings the button back
    // on tutorial levels.
    co_await StopShowMessageCo();
}

engine::Routine Pet::TapTubeCo(int tubeIndex) {
    co_await engine::WaitForSeconds(TAP_PAUSE);
    co_await bigHand->ClickDownCo();
    // Looked up only after the waits, since the tube may have gone while the hand was pressing.
    if (UITube* tube = Tube(tubeIndex)) tube->OnClick(true);
    co_await bigHand->ClickUpCo();
}

engine::Routine Pet::HelpMoves(int numberOfMoves) {
    if (!uISortBallGame || !bigHand) co_return;
    // Lives in the routine's frame, so a flow stopped halfway still puts the sleep setting back
    // when the frame is destroyed.
    ScreenAwake screenAwake;
    UISortBallGame& game = *uISortBallGame;
    // Shuts out the player's taps; the hand's own pass the gate through OnClick(true).
    game.GetEnableMove().DisableAll();
    // Must be set before the first tap: the winning tap can raise the level-complete event, and
    // OnLevelComplete reads this flag.
    winFromHelpFlag = true;
    helpFlag = true;
    helpedThisLevel = true;
    game.DisableUndo();
    // Each round plays whatever OnBestMove stored last. With 3 moves paid for, i runs from 0 to 2,
    // or the loop ends sooner when no move is known.
    for (int i = 0; i < numberOfMoves && move; ++i) {
        // A tube the player left selected would take the hand's first tap as its destination, so
        // it is put down first.
        if (game.SelectedTubeIndex() >= 0) {
            if (UITube* selected = Tube(game.SelectedTubeIndex())) selected->OnClick(true);
            game.SetSelectedTubeIndex(-1);
        }
        const auto from = TubeCentre(move->fromTubeIndex);
        // Breaks rather than returns, so the clean-up after the loop still reopens the gate and
        // undo.
        if (!from) break;
        // The hand appears at the first tube and glides from there on.
        if (i == 0) {
            bigHand->SetPos(*from);
            co_await bigHand->ShowCo();
        } else {
            co_await bigHand->MoveToCo(*from);
        }
        co_await TapTubeCo(move->fromTubeIndex);

        const auto to = TubeCentre(move->toTubeIndex);
        if (!to) break;
        co_await bigHand->MoveToCo(*to);
        // The move is made here and, unless it wins, the next one is announced before the tap ends.
        co_await TapTubeCo(move->toTubeIndex);
        // A winning move is followed by no new announcement, so `move` still holds the one just
        // played; another round would tap it again.
        if (game.IsEndGame()) break;
    }
    bigHand->Hide(false);
    helpFlag = false;
    game.GetEnableMove().EnableAll();
    game.EnableUndo();
    // On a win winFromHelpFlag stays set until the next level load, so a level-complete event that
    // arrives later still brings no congratulation.
    if (game.IsEndGame()) {
        std::vector<TRText> said = Messages().ThatsIt();
        co_await ShowMessageCo(std::move(said), true, false);
        screenAwake.Restore();
    } else {
        std::vector<TRText> said = Messages().YourTime();
        co_await ShowMessageCo(std::move(said), true, true);
        winFromHelpFlag = false;
        screenAwake.Restore();
    }
    co_await engine::WaitForNextFrame();
}

// ---------------------------------------------------------------- rate us

engine::Routine Pet::AskRateUsCo() {
    if (callButton) callButton->Hide();
    co_await engine::WaitForSeconds(CALL_PAUSE);
    std::vector<TRText> said = Messages().RateUs();
    co_await ShowMessageCo(std::move(said), false, false);
    RateUsScreen::Result answer = RateUsScreen::Result::OK;
    if (rateUsScreen) {
        std::function<void(RateUsScreen::Result)> onResult = [&answer](RateUsScreen::Result r) {
            answer = r;
        };
        co_await rateUsScreen->ShowCo(onResult);
    }
    GameSave& save = GameSave::Instance();
    switch (answer) {
        case RateUsScreen::Result::NEVER:
            // NEVER and OK both end the asking for good. After LATER the question returns once the
            // counter has climbed from 0 to 10 again.
            save.data.rateUsInhibit = true;
            break;
        case RateUsScreen::Result::LATER:
            save.data.rateUsInhibit = false;
            break;
        case RateUsScreen::Result::OK:
            save.data.rateUsInhibit = true;
            StorePage::Open();
            co_await engine::WaitForSeconds(CALL_PAUSE);
            break;
    }
    // Saved before the thanks, so a level load that cuts the message off does not lose the answer.
    save.Save();
    std::vector<TRText> thanks = Messages().Thanks();
    co_await ShowMessageCo(std::move(thanks), true, true);
}

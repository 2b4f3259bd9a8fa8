// The helper pet: teaches the first levels, plays paid help moves, comments on play, asks for a
// rating.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/IndexMove.h"
#include "engine/gfx/Sprite.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "i18n/TRText.h"
#include "tween/SpriteSequence.h"
#include "tween/TweenAnimBase.h"

class BigHand;
class BuyMoveScreen;
class CallButton;
class RateUsScreen;
class TalkBuuble;
class UISortBallGame;
class UITube;

// Main thread. Learns what happens on the board only from the controller's events and changes
// it only by tapping tubes as the player does (UITube::OnClick(true)) and by narrowing the tap
// gate. Every flow runs as a routine on this component; a new message, a call for help, a board
// that became winnable again or a level load stops whatever flow was running.
class Pet final : public engine::Component {
public:
    static constexpr int MAX_TUTORIAL_LEVEL_INDEX = 1;
    static constexpr int HELP_PRICE = 10;
    static constexpr int RATE_US_EVERY = 10;
    static constexpr int SPRITES_PER_PET = 3;
    static constexpr double CALL_PAUSE = 1.0;
    static constexpr double TAP_PAUSE = 0.1;
    static constexpr float BLINK_MIN_SECONDS = 1.0f;
    static constexpr float BLINK_MAX_SECONDS = 4.0f;

    static int GetHelpMoves(int petIndex) { return petIndex + 3; }

    std::shared_ptr<const engine::gfx::Sprite> GetSpriteByIndex(int index) const;
    int PetCount() const { return static_cast<int>(petSprites.size()) / SPRITES_PER_PET; }
    void SetSpriteIndex(int index);

    void OnCallPressed();
    void OnHelp();
    void ShowMessage(std::vector<TRText> msgs, bool immediate, bool closeLater);
    engine::Routine ShowMessageCo(std::vector<TRText> msgs, bool immediate, bool closeLater);
    engine::Routine StopShowMessageCo();
    engine::Routine OnHelpCo();
    engine::Routine HelpMoves(int numberOfMoves);
    engine::Routine AskRateUsCo();

    void OnLevelLoad(int levelIndex);
    void OnBestMove(const std::vector<IndexMove>& moveList);
    void OnTubeSelected(int index);
    void OnNoMoreMoves();
    void OnLevelComplete();
    void OnModelLevelComplete();

    // What the flows stand on, for the scene's tests.
    int CurrentLevelIndex() const { return currentLevelIndex; }
    int CurrentPetIndex() const { return currentPetIndex; }
    const std::optional<IndexMove>& Move() const { return move; }
    bool NoMoreMovesFlag() const { return noMoreMovesFlag; }
    bool HelpFlag() const { return helpFlag; }
    bool WinFromHelpFlag() const { return winFromHelpFlag; }

    // Set by the scene.
    std::vector<std::shared_ptr<const engine::gfx::Sprite>> petSprites;
    engine::Handle<SpriteSequence> spriteSequence;
    engine::Handle<TalkBuuble> talkBuuble;
    engine::Handle<BigHand> bigHand;
    engine::Handle<CallButton> callButton;
    engine::Handle<BuyMoveScreen> buyMoveScreen;
    engine::Handle<RateUsScreen> rateUsScreen;
    engine::Handle<vesk::TweenAnimBase> blinkAnim;

protected:
    void Awake() override;
    void Start() override;

private:
    // Runs on RoutineHelper's object for the pet's lifetime, not stopped with the pet's flows.
    static engine::Routine BlinkAnim(engine::Handle<Pet> self);
    // The centre mark of the tube at a board index; none once the tube is gone.
    std::optional<engine::Vector2> TubeCentre(int tubeIndex) const;
    UITube* Tube(int tubeIndex) const;
    // A short pause, the hand's press, the tube tapped as the player would (past the gate), the
    // release.
    engine::Routine TapTubeCo(int tubeIndex);

    // The slide on the pet's own object, taken at creation: forward brings the pet into view;
    // resting at its start it is out of view.
    engine::Handle<vesk::TweenAnimBase> anim;

    engine::Handle<UISortBallGame> uISortBallGame;
    int currentLevelIndex = -1;
    std::optional<IndexMove> move;
    bool noMoreMovesFlag = false;
    bool helpFlag = false;
    int currentPetIndex = 0;
    bool winFromHelpFlag = false;
    // A help has been played on this level; a new offer then first says so.
    bool helpedThisLevel = false;
};

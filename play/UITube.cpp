// The tube view: tap logic with the controller's gate, ball movements, marks and sounds.
#include "play/UITube.h"

#include "audio/Sfx.h"
#include "engine/objects/Objects.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"

namespace {

// The movement table of a ball: durations and delays in seconds, drawing orders.
constexpr float DROP_DURATION = 0.8f;
// Dealt balls fall one after the other: the fourth (n = 3) waits 1.2 seconds and lands 2 seconds
// after its movement is set.
constexpr float DROP_DELAY_PER_BALL = 0.4f;
constexpr float MOVE_DURATION = 0.3f;
// Higher than the tube front's order of 2, so a ball in flight passes before the tubes; at rest,
// order 1 puts it between the back (0) and the front (2).
constexpr int FLYING_ORDER = 3;
constexpr int IN_TUBE_ORDER = 1;

}  // namespace

void UITube::Awake() {
    uiSortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    ShowOk(false);
    SetXState(false);
}

void UITube::OnDestroy() {
    balls.clear();
}

void UITube::OnPointerPress(engine::Vector3 /*worldPoint*/) {
    OnClick(false);
}

// ---------------------------------------------------------------- taps

void UITube::OnClick(bool byPassEnabledMoves) {
    if (!uiSortBallGame) return;  // a tube outside a game has nothing to do
    UISortBallGame& game = *uiSortBallGame;
    const int s = game.SelectedTubeIndex();
    const EnableMove& gate = game.GetEnableMove();
    // Tapping the selected tube again lowers its lifted ball. The tube counts as a destination
    // here, so the gate's ToIndexEnabled decides, not FromIndexEnabled.
    if (s >= 0 && s == index) {
        if (!byPassEnabledMoves && !gate.ToIndexEnabled(s)) return;
        if (balls.empty()) return;
        UIBall& top = *balls.back();
        // The slot is the ball's now: a ball that arrives before the lift ends goes above it.
        const int own = static_cast<int>(balls.size()) - 1;
        top.PushAction(UIBall::ActionType::Animation, [this, &top, own] {
            top.SetMovement(GetSlotPosition(own), MOVE_DURATION, 0,
                            Easing::Functions::QuadEaseInOut);
        });
        game.SetSelectedTubeIndex(-1);
        PlaySfx("plock2", "plock");
        return;
    }
    if (s >= 0) {
        if (!byPassEnabledMoves && !gate.ToIndexEnabled(index)) return;
        // MoveBall throws on a forbidden move, so the rule is asked first. A refusal below leaves
        // the selection as it is, and the next tap can try another tube.
        if (game.CanMove(s, index)) {
            game.MoveBall(s, index);
            game.SetSelectedTubeIndex(-1);
            PlaySfx("click", "sfx");
            return;
        }
        if (OkShown()) return;  // a completed tube refuses silently
        // The mark's object stays active after its pop has shrunk away, so it is switched off
        // first to make the next line a fresh activation that plays the pop again.
        SetXState(false);
        SetXState(true);
        PlaySfx("wrong", "sfx");
        return;
    }
    // With nothing selected the tapped tube is a source. CanBeSelected must be asked before
    // Select, which takes the top ball without checking that there is one.
    if (!byPassEnabledMoves && !gate.FromIndexEnabled(index)) return;
    if (game.Tubes()[index].CanBeSelected()) Select();
}

void UITube::Select() {
    UIBall& top = *balls.back();
    top.PushAction(UIBall::ActionType::Animation, [this, &top] {
        top.SetMovement(GetBallOutPosition(), MOVE_DURATION, 0, Easing::Functions::QuadEaseInOut);
    });
    uiSortBallGame->SetSelectedTubeIndex(index);
    PlaySfx("plock", "plock");
}

// ---------------------------------------------------------------- balls

void UITube::AddBall(UIBall& ball) {
    // A negative last index marks a ball that no tube has received yet: it drops straight into its
    // slot. Any other ball travels in two legs, to the point above this tube and then down, 0.6
    // seconds in all.
    if (ball.LastTubeIndex() < 0) {
        const int n = static_cast<int>(balls.size());
        ball.PushAction(UIBall::ActionType::Animation, [this, &ball, n] {
            ball.SetMovement(GetSlotPosition(n), DROP_DURATION,
                             static_cast<float>(n) * DROP_DELAY_PER_BALL,
                             Easing::Functions::BounceEaseOut);
        });
    } else {
        // Taken before the ball joins the list, so the size is the slot it will fill: with two
        // balls present it goes to slot 2.
        const int k = static_cast<int>(balls.size());
        ball.PushAction(UIBall::ActionType::Animation, [this, &ball] {
            ball.SetDrawingOrder(FLYING_ORDER);
            ball.SetMovement(GetBallOutPosition(), MOVE_DURATION, 0,
                             Easing::Functions::QuadEaseInOut);
        });
        ball.PushAction(UIBall::ActionType::Animation, [this, &ball, k] {
            ball.SetDrawingOrder(IN_TUBE_ORDER);
            ball.SetMovement(GetSlotPosition(k), MOVE_DURATION, 0,
                             Easing::Functions::QuadEaseInOut);
        });
    }
    // Set only after the branch above has read the old value; from now on the ball moves by the
    // two-leg path.
    ball.SetLastTubeIndex(index);
    ball.GetGameObject().SetParent(&GetGameObject());
    balls.emplace_back(&ball);

    // A level loaded while the ball still flies removes this tube at the end of the frame; its
    // queued notices must not reach the new level.
    if (BoardTubeCompleted())
        ball.PushAction(UIBall::ActionType::Command, [this] {
            if (GetGameObject().IsDestroyRequested()) return;
            ShowOk(true);
            PlaySfx("right", "right");
        });
    // Queued behind the completed tube's notice, so the mark and its sound come before the end of
    // the game.
    if (uiSortBallGame->IsEndGame())
        ball.PushAction(UIBall::ActionType::Command, [this] {
            if (!GetGameObject().IsDestroyRequested()) uiSortBallGame->UIEndGame();
        });
}

// The tube must hold a ball. The returned ball is still a child of this tube's object until
// AddBall of the receiving tube moves it.
UIBall* UITube::RemoveBall() {
    // A selection must not go on pointing at a tube whose lifted ball has left.
    if (uiSortBallGame->SelectedTubeIndex() == index) uiSortBallGame->SetSelectedTubeIndex(-1);
    UIBall* top = balls.back().Get();
    balls.pop_back();
    if (!BoardTubeCompleted()) ShowOk(false);
    return top;
}

bool UITube::BoardTubeCompleted() const {
    // Judged on the controller's board, not on the ball views, so the board must already hold the
    // change when AddBall or RemoveBall is called, and the tube's index must be set.
    const TubeModel& tube = uiSortBallGame->Tubes()[index];
    return tube.Full() && tube.IsEndGamePossibleState();
}

// ---------------------------------------------------------------- places and marks

engine::Vector3 UITube::GetSlotPosition(int slot) const {
    // The queued movements call this when they run, not when they are queued. A slot outside 0 to
    // 3 throws std::out_of_range.
    return slots.at(slot)->Position();
}

engine::Vector3 UITube::GetBallOutPosition() const {
    return ballOutPosition->Position();
}

engine::Vector3 UITube::CenterPos() const {
    const engine::Vector3 p = center->Position();
    return {p.x, p.y, 0};
}

void UITube::SetXState(bool state) {
    if (x) x->SetActive(state);
}

bool UITube::OkShown() const {
    // OnClick relies on this mark to tell a completed tube, which refuses without a sound; a tube
    // with no mark object never counts as one.
    return ok && ok->ActiveSelf();
}

void UITube::ShowOk(bool shown) {
    if (ok) ok->SetActive(shown);
}

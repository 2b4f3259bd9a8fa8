// The call button's fades, its swap from the loading picture, and the loading frames.
#include "pet/CallButton.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "play/UISortBallGame.h"
#include "util/RoutineHelper.h"

namespace {

using State = vesk::TweenAnimBase::State;

}  // namespace

// Both solver outcomes lead to EnableButton: a best move and a dead board alike mean the loading
// picture has done its job. The animation and the click forwarding are set up before the
// controller is looked for, so they also work when none is found.
void CallButton::Awake() {
    engine::Forget(LoadAnimation());
    anim = GetComponent<TweenAnimGroupAlpha>();
    if (button) {
        button->GetGameObject().SetActive(false);
        button->onClick.Add([this] { onClick.Invoke(); });
    }
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (!uISortBallGame) return;
    uISortBallGame->levelLoadEvent.Add([this](int levelIndex) { OnLevelLoad(levelIndex); });
    uISortBallGame->bestMoveEvent.Add([this](const std::vector<IndexMove>&) { EnableButton(); });
    uISortBallGame->noMoreMovesEvent.Add([this] { EnableButton(); });
}

engine::Task<void> CallButton::LoadAnimation() {
    // Dropped with the button: a destroyed component's tasks never resume.
    std::size_t index = 0;
    for (;;) {
        if (loadImage && !loadSprites.empty()) {
            loadImage->sprite = loadSprites[index];
            // With 4 sprites the index runs 0, 1, 2, 3, 0. The empty check above also keeps this
            // modulo from dividing by zero.
            index = (index + 1) % loadSprites.size();
        }
        // The wait stays outside the condition: without a picture or sprites the loop must still
        // yield, or it would never give the thread back.
        co_await engine::WaitForSeconds(LOAD_FRAME_SECONDS);
    }
}

void CallButton::OnLevelLoad(int levelIndex) {
    GetGameObject().SetActive(false);
    // EnableButtonCo reads this active flag to tell whether the swap is done, so each load has to
    // clear it.
    if (button) button->GetGameObject().SetActive(false);
    if (loadImage) loadImage->GetGameObject().SetActive(true);
    // Rest at the faded-out end, so that the next Show fades in rather than pops up.
    if (anim) anim->PlayComplete();
    // At index 0 to 2 the object stays switched off until another caller, such as the pet, uses
    // Show.
    if (levelIndex >= FIRST_LEVEL_INDEX) Show();
}

void CallButton::SetClickable(bool clickable) {
    if (!button) return;
    button->interactable = clickable;
    // The transition goes off together with the input, so that a button blocked for a fade is not
    // tinted as well.
    button->transition = clickable ? engine::ui::Button::Transition::ColorTint
                                   : engine::ui::Button::Transition::None;
}

void CallButton::Show() {
    GetGameObject().SetActive(true);
    // Ends a HideCo still under way, which would otherwise switch the object off again after its
    // fade.
    StopAllRoutines();
    StartRoutine(ShowCo());
}

void CallButton::Hide() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    StopAllRoutines();
    StartRoutine(HideCo());
}

engine::Routine CallButton::ShowCo() {
    if (!anim) {
        SetClickable(true);
        co_return;
    }
    anim->Pause();
    co_await anim->PlayReverseCo();
    SetClickable(true);
}

engine::Routine CallButton::HideCo() {
    // Input is blocked before the fade starts, so a tap on the vanishing button does nothing.
    SetClickable(false);
    if (anim) {
        anim->Pause();
        co_await anim->PlayCo();
    }
    GetGameObject().SetActive(false);
}

void CallButton::EnableButton() {
    if (RoutineHelper* helper = RoutineHelper::Instance())
        helper->StartRoutineReplace(this, EnableButtonCo(engine::Handle<CallButton>(this)));
}

engine::Routine CallButton::EnableButtonCo(engine::Handle<CallButton> self) {
    // Runs on RoutineHelper's object, which outlives the scene: every step checks the button.
    engine::WaitWhile fading(
        [&self] { return self && self->anim && self->anim->GetState() == State::RUNNING; });
    // Waits out a fade started by ShowCo or HideCo, as the swap below drives the same animation.
    co_await fading;
    if (!self || !self->button || !self->loadImage) co_return;
    // Nobody sees a hidden button, so the pictures are exchanged without fades and the next Show
    // presents the finished state.
    if (!self->GetGameObject().ActiveInHierarchy()) {
        self->loadImage->GetGameObject().SetActive(false);
        self->button->GetGameObject().SetActive(true);
        co_return;
    }
    // Best moves are announced again after later moves; once the button is in place, the repeats
    // end here.
    if (self->button->GetGameObject().ActiveSelf()) co_return;
    if (self->anim) {
        self->anim->Stop();
        // The exchange happens at the faded-out point: the picture fades out, the objects swap,
        // and the button fades in.
        co_await self->anim->PlayCo();
    }
    if (!self || !self->button || !self->loadImage) co_return;
    self->loadImage->GetGameObject().SetActive(false);
    self->button->GetGameObject().SetActive(true);
    if (self->anim) co_await self->anim->PlayReverseCo();
    if (!self) co_return;
    self->SetClickable(true);
}

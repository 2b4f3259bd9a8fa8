// The rate-us prompt's fade in, answers and closing.
#include "pet/RateUsScreen.h"

#include "engine/objects/GameObject.h"
#include "engine/routines/Waits.h"
#include "pet/PetSfx.h"

void RateUsScreen::Awake() {
    GetGameObject().SetActive(false);
}

engine::Routine RateUsScreen::ShowCo(std::function<void(Result)> resultCallback) {
    result = Result::OK;
    returnResult = false;
    GetGameObject().SetActive(true);
    // An answer given while the panel still fades in ends the fade-in wait too: the closing
    // reverses the fade, so the fade-in would never complete.
    if (panelAnim) panelAnim->Play();
    engine::WaitUntil shown([this] {
        return !panelAnim || panelAnim->GetState() == vesk::TweenAnimBase::State::COMPLETE ||
               returnResult || !GetGameObject().ActiveInHierarchy();
    });
    co_await shown;
    engine::WaitWhile open([this] { return !returnResult && GetGameObject().ActiveInHierarchy(); });
    co_await open;
    if (GetGameObject().ActiveInHierarchy()) Hide();
    if (resultCallback) resultCallback(result);
}

void RateUsScreen::Hide() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (hideCo.IsRunning()) StopRoutine(hideCo);
    hideCo = StartRoutine(HideCo(false));
}

engine::Routine RateUsScreen::HideCo(bool immediate) {
    returnResult = true;
    if (!immediate && panelAnim && panelAnim->GetGameObject().ActiveInHierarchy())
        co_await panelAnim->PlayReverseCo();
    GetGameObject().SetActive(false);
}

void RateUsScreen::Answer(Result answer) {
    PetSfx("click", "sfx");
    result = answer;
    Hide();
}

void RateUsScreen::OnOK() {
    Answer(Result::OK);
}

void RateUsScreen::OnLater() {
    Answer(Result::LATER);
}

void RateUsScreen::OnNever() {
    Answer(Result::NEVER);
}

// The pet's prompts: opening, the wait for the answer, and closing.
#include "pet/PromptScreen.h"

#include "engine/objects/GameObject.h"
#include "engine/routines/Waits.h"

void PromptScreen::Awake() {
    GetGameObject().SetActive(false);
}

void PromptScreen::Open() {
    returnResult = false;
    GetGameObject().SetActive(true);
}

engine::Routine PromptScreen::WaitForAnswerCo() {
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
}

void PromptScreen::Hide() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (hideCo.IsRunning()) StopRoutine(hideCo);
    hideCo = StartRoutine(HideCo(false));
}

engine::Routine PromptScreen::HideCo(bool immediate) {
    returnResult = true;
    OnClosing();
    if (!immediate && panelAnim && panelAnim->GetGameObject().ActiveInHierarchy())
        co_await panelAnim->PlayReverseCo();
    GetGameObject().SetActive(false);
}

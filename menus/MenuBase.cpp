// The menus' shared fade, the one-step chain back to the previous menu and the back key.
#include "menus/MenuBase.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Key.h"
#include "engine/routines/Forget.h"

bool MenuBase::IsShow() const {
    return GetGameObject().ActiveInHierarchy();
}

bool MenuBase::IsFullyShown() const {
    return IsShow() && anim && anim->GetState() == vesk::TweenAnimBase::State::COMPLETE;
}

void MenuBase::Awake() {
    engine::GameObject& self = GetGameObject();
    self.SetActive(false);
    uiGroup = self.AddComponent<engine::ui::CanvasGroup>();
    uiGroup->alpha = 0;
    anim = self.AddComponent<TweenAnimGroupAlpha>();
    anim->duration = FADE_SECONDS;
    anim->autoPlay = false;
    anim->to = 1;
    // The fade wakes during this activation, after its fields were set and while the alpha is 0,
    // so it goes from 0 to 1. Children built active wake now too and hide themselves alike.
    self.SetActive(true);
    self.SetActive(false);
}

void MenuBase::Update() {
    if (IsShow() && engine::Input::Get().GetKeyDown(engine::Key::Escape)) OnEscapePressed();
}

void MenuBase::OnEscapePressed() {
    engine::Forget(Hide(false));
}

engine::Task<> MenuBase::Show(MenuBase* lastMenu, bool immediate) {
    if (IsShow()) co_return;
    if (lastMenu) {
        last = lastMenu;
        co_await lastMenu->Hide(false);
    }
    GetGameObject().SetActive(true);
    if (immediate) {
        anim->PlayComplete();
        co_return;
    }
    anim->Stop();
    if (IsShow()) {
        co_await anim->PlayAsync();
    } else {
        // A parent is still inactive: the fade runs once it becomes active.
        anim->Play();
    }
}

engine::Task<> MenuBase::Hide(bool immediate) {
    if (!IsShow()) co_return;
    if (!immediate) co_await anim->PlayReverseAsync();
    GetGameObject().SetActive(false);
    if (MenuBase* previous = last.Get()) {
        co_await previous->Show(nullptr, immediate);
        last.Reset();
    }
}

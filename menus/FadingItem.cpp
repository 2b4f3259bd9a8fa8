// The grid buttons' fades and clicks.
#include "menus/FadingItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Waits.h"
#include "play/UISortBallGame.h"

// Gathers the parts of its own object at wake-up and runs the two fades on them as coroutines. An
// immediate fade, or one on an object inactive in the hierarchy, sets alpha directly; otherwise
// the task lasts as long as the tween. The click listener captures this, so OnDestroy removes it
// by its id.
void FadingItem::Awake() {
    anim = GetComponent<TweenAnimGroupAlpha>();
    uiGroup = GetComponent<engine::ui::CanvasGroup>();
    button = GetComponent<engine::ui::Button>();
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (button) clickListener = button->onClick.Add([this] { OnClicked(); });
}

void FadingItem::OnDestroy() {
    if (button) button->onClick.Remove(clickListener);
}

engine::Task<> FadingItem::FadeIn(bool immediate) {
    if (immediate || !GetGameObject().ActiveInHierarchy()) {
        // A fade still running would go on writing over the alpha set next.
        if (anim) anim->Stop();
        if (uiGroup) uiGroup->alpha = 1.0f;
        co_await engine::WaitForEndOfFrame();
        co_return;
    }
    anim->Stop();
    engine::Task<bool> fading = anim->PlayAsync();
    co_await fading;
}

engine::Task<> FadingItem::FadeOut(bool immediate) {
    if (immediate || !GetGameObject().ActiveInHierarchy()) {
        if (uiGroup) uiGroup->alpha = 0.0f;
        co_return;
    }
    // Jumps to full alpha first, so the reverse run covers the whole way even when a fade in was
    // cut short.
    anim->PlayComplete();
    engine::Task<bool> fading = anim->PlayReverseAsync();
    co_await fading;
}

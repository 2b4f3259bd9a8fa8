// The hand's placing, glides, fades and press frames.
#include "pet/BigHand.h"

#include "engine/routines/Waits.h"
#include "tween/TweenAnimBase.h"

// Drives the hand with a position tween, a colour tween and a list of sprites, and starts it
// switched off on its resting frame. Without a tween the moves and fades happen at once. Glides
// raise movingFlag and lower it on arrival, and the idle loop in DoClick() waits while it is up.
// New glides and fades first clear the tween's old completion handler, so that a replaced
// animation cannot act on the new one's state.
void BigHand::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    posAnim = GetComponent<TweenAnimPosition>();
    colorAnim = GetComponent<TweenAnimColor>();
    GetGameObject().SetActive(false);
    ShowFrame(0);
}

// frameIndex takes the index even when no sprite matches it; the picture then stays as it was.
void BigHand::ShowFrame(int index) {
    frameIndex = index;
    if (spriteRenderer && index >= 0 && index < static_cast<int>(sprites.size()))
        spriteRenderer->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

void BigHand::SetPos(engine::Vector2 pos) {
    if (posAnim) {
        posAnim->onComplete.Clear();
        posAnim->Stop();
    }
    GetGameObject().SetPosition({pos.x, pos.y, 0});
    movingFlag = false;
}

void BigHand::MoveTo(engine::Vector2 pos) {
    if (!posAnim) {
        SetPos(pos);
        return;
    }
    posAnim->onComplete.Clear();
    posAnim->Stop();
    posAnim->to = {pos.x, pos.y, 0};
    posAnim->onComplete.Add([this] {
        posAnim->onComplete.Clear();
        movingFlag = false;
    });
    movingFlag = true;
    posAnim->Play();
}

engine::Routine BigHand::MoveToCo(engine::Vector2 pos) {
    if (!posAnim) {
        SetPos(pos);
        co_return;
    }
    posAnim->onComplete.Clear();
    posAnim->Stop();
    posAnim->to = {pos.x, pos.y, 0};
    movingFlag = true;
    co_await posAnim->PlayCo();
    movingFlag = false;
}

void BigHand::PrepareShow() {
    // An unfinished fade-out must not switch the hand off after it has been shown again.
    if (colorAnim) {
        colorAnim->onComplete.Clear();
        colorAnim->Stop();
    }
    GetGameObject().SetActive(true);
}

void BigHand::Show() {
    PrepareShow();
    if (colorAnim) colorAnim->Play();
}

engine::Routine BigHand::ShowCo() {
    PrepareShow();
    if (colorAnim) co_await colorAnim->PlayCo();
}

void BigHand::Hide(bool immediate) {
    // A hand that is already inactive, itself or through a parent, has no fade to show and is
    // switched off directly.
    if (immediate || !colorAnim || !GetGameObject().ActiveInHierarchy()) {
        if (colorAnim) colorAnim->onComplete.Clear();
        GetGameObject().SetActive(false);
        return;
    }
    colorAnim->onComplete.Clear();
    colorAnim->onComplete.Add([this] {
        colorAnim->onComplete.Clear();
        // Switched off only once the fade has ended, so the hand stays visible while it runs.
        GetGameObject().SetActive(false);
    });
    colorAnim->PlayReverse();
}

engine::Routine BigHand::ClickDownCo() {
    const int n = static_cast<int>(sprites.size());
    // Plays the pressing half, and ClickUpCo() the rest, ending on frame 0. With 5 sprites, n / 2
    // is 2: frames 1, 2 go down and 3, 4, 0 come up.
    for (int i = 0; i < n / 2; ++i) {
        ShowFrame((i + 1) % n);
        co_await engine::WaitForSeconds(FRAME_SECONDS);
    }
    if (engine::GameObject* ripple = circle.Get()) {
        ripple->SetPosition(GetGameObject().Position());
        // The ripple is moved in any case but played only when active; stopping it first restarts
        // it from the beginning on quick presses.
        if (ripple->ActiveInHierarchy()) {
            vesk::TweenAnimBase::StopAll(*ripple, 0);
            vesk::TweenAnimBase::PlayAll(*ripple, 0);
        }
    }
}

engine::Routine BigHand::ClickUpCo() {
    const int n = static_cast<int>(sprites.size());
    for (int i = n / 2; i < n; ++i) {
        ShowFrame((i + 1) % n);
        co_await engine::WaitForSeconds(FRAME_SECONDS);
    }
}

engine::Task<void> BigHand::DoClick() {
    // Dropped with the hand: a destroyed component's tasks never resume.
    for (;;) {
        // Gives up a frame on each pass, so the endless loop cannot hang the game while the hand
        // glides or when there are no sprites.
        co_await engine::WaitForNextFrame();
        // Tested between cycles only: with 4 sprites a cycle of 4 x 0.5 = 2 seconds runs to its
        // end even if a glide starts meanwhile.
        if (movingFlag) continue;
        const int n = static_cast<int>(sprites.size());
        for (int i = 0; i < n; ++i) {
            ShowFrame((i + 1) % n);
            co_await engine::WaitForSeconds(IDLE_FRAME_SECONDS);
        }
    }
}

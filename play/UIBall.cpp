// The ball view: picture by colour and skin, and its queue of movements and commands.
#include "play/UIBall.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "play/UISortBallGame.h"
#include "tween/TweenAnimPosition.h"

// Shows one ball and plays its movements in order. Awake connects the tween's completion to
// OnAnimationComplete and the controller's skin event to OnSkinChanged, and OnDestroy disconnects
// both. PushAction runs an action at once while the tween is idle and queues it otherwise; each
// completion then works through the queue until an Animation starts the tween again. Colour and
// skin changes both end in UpdateSprite, which picks the picture.
void UIBall::Awake() {
    if (!sprRenderer) sprRenderer = GetComponent<engine::SpriteRenderer>();
    UpdateSprite();
    anim = GetComponent<TweenAnimPosition>();
    if (anim) completeListener = anim->onComplete.Add([this] { OnAnimationComplete(); });
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (uISortBallGame)
        skinListener = uISortBallGame->ballSkinChanged.Add(
            [this](int colorIndex, bool use) { OnSkinChanged(colorIndex, use); });
}

void UIBall::OnDestroy() {
    if (uISortBallGame) uISortBallGame->ballSkinChanged.Remove(skinListener);
    if (anim) anim->onComplete.Remove(completeListener);
}

bool UIBall::IsMoving() const {
    return anim && anim->GetState() == vesk::TweenAnimBase::State::RUNNING;
}

void UIBall::PushAction(ActionType type, Action action) {
    if (IsMoving()) {
        actionList.emplace_back(type, std::move(action));
        return;
    }
    action();
    // The action comes first because it sets the target and timing that Replay then plays.
    if (type == ActionType::Animation) Replay();
}

void UIBall::OnAnimationComplete() {
    while (!actionList.empty()) {
        auto [type, action] = std::move(actionList.front());
        // Taken off the queue before it runs, so an action that pushes more work does not find
        // itself still waiting. With Command, Animation, Command queued, one completion runs the
        // first two and leaves the last for the end of the new flight.
        actionList.pop_front();
        action();
        if (type == ActionType::Animation) {
            Replay();
            return;
        }
    }
}

void UIBall::Replay() {
    if (!anim) return;
    anim->Stop();
    anim->Play();
}

void UIBall::SetMovement(engine::Vector3 to, float duration, float startDelay,
                         Easing::Functions ease) {
    if (!anim) return;
    anim->to = to;
    anim->duration = duration;
    anim->startDelay = startDelay;
    anim->easeFunction = ease;
}

void UIBall::SetDrawingOrder(int order) {
    if (sprRenderer) sprRenderer->SetSortingOrder(order);
}

void UIBall::UpdateSprite() {
    if (!sprRenderer) return;
    sprRenderer->SetSprite(useSkin ? GetSkin(_colorIndex) : GetSprite(_colorIndex));
}

void UIBall::SetColorIndex(int i) {
    _colorIndex = i;
    UpdateSprite();
}

void UIBall::UseSkin(bool use) {
    if (use == useSkin) return;
    useSkin = use;
    UpdateSprite();
}

void UIBall::OnSkinChanged(int colorIndex, bool use) {
    // The event reaches the balls of every colour, so each one filters out the others' changes.
    if (colorIndex != _colorIndex || use == useSkin) return;
    useSkin = use;
    UpdateSprite();
}

UIBall::Picture UIBall::GetSprite(int colorIndex) const {
    // With 12 sprites the valid indexes are 0 to 11; -1 and 12 both give no picture.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[colorIndex];
}

UIBall::Picture UIBall::GetSkin(int colorIndex) const {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(skins.size())) return nullptr;
    return skins[colorIndex];
}

// The big pointing hand over the board: placed on or gliding to a tube, fading, pressing with a
// ripple.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "tween/TweenAnimColor.h"
#include "tween/TweenAnimPosition.h"

// Lives in world space: the positions are world x and y (tube centre marks), z 0. Main thread.
class BigHand final : public engine::Component {
public:
    static constexpr float FRAME_SECONDS = 0.15f;
    static constexpr float IDLE_FRAME_SECONDS = 0.5f;

    void SetPos(engine::Vector2 pos);
    void MoveTo(engine::Vector2 pos);
    engine::Routine MoveToCo(engine::Vector2 pos);
    void Show();
    engine::Routine ShowCo();
    void Hide(bool immediate);
    engine::Routine ClickDownCo();
    engine::Routine ClickUpCo();
    engine::Task<void> DoClick();

    bool Moving() const { return movingFlag; }
    // The frame on show, as an index into `sprites`.
    int FrameIndex() const { return frameIndex; }

    // Set by the scene: entry 0 rests, the first half after it presses, the rest releases.
    std::vector<std::shared_ptr<const engine::gfx::Sprite>> sprites;
    engine::Handle<engine::GameObject> circle;

protected:
    void Awake() override;

private:
    void ShowFrame(int index);
    void PrepareShow();

    engine::Handle<TweenAnimPosition> posAnim;
    engine::Handle<TweenAnimColor> colorAnim;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    bool movingFlag = false;
    int frameIndex = 0;
};

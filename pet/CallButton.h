// The button that calls the pet for help: a loading picture until the level's solver answers.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tween/TweenAnimGroupAlpha.h"

class UISortBallGame;

// Main thread. `anim` fades the whole button out when played forward and in when reversed. The
// swap from the loading picture to the button runs on RoutineHelper's object, so Show, Hide and
// deactivation do not cancel it.
class CallButton final : public engine::Component {
public:
    // The first level index at whose load the button shows itself; the pet brings it back after
    // its messages from the first level past the tutorial on.
    static constexpr int FIRST_LEVEL_INDEX = 3;
    static constexpr float LOAD_FRAME_SECONDS = 0.25f;

    void Show();
    void Hide();
    void EnableButton();

    // Set by the scene.
    std::vector<std::shared_ptr<const engine::gfx::Sprite>> loadSprites;
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Image> loadImage;

    engine::Event<> onClick;

protected:
    void Awake() override;

private:
    static engine::Routine EnableButtonCo(engine::Handle<CallButton> self);
    engine::Routine ShowCo();
    engine::Routine HideCo();
    engine::Task<void> LoadAnimation();
    void OnLevelLoad(int levelIndex);
    void SetClickable(bool clickable);

    engine::Handle<UISortBallGame> uISortBallGame;
    engine::Handle<TweenAnimGroupAlpha> anim;
};

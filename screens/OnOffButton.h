// A two-state switch button: its picture and sliding knob show on or off; each click flips it.
#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tween/TweenAnimPosition.h"

// Needs a Button and an Image on its own object. The knob's tween plays forward for on and in
// reverse for off. Writing State shows it but raises nothing; only a click raises onClick.
class OnOffButton final : public engine::Component {
public:
    OnOffButton() = default;

    bool State() const { return state; }
    void SetState(bool value);
    bool Interactable() const;
    void SetInteractable(bool value);

    void OnClick();
    void UpdateState(bool immediate = false);

    // Set by the scene.
    std::shared_ptr<const engine::gfx::Sprite> offSprite;
    std::shared_ptr<const engine::gfx::Sprite> onSprite;
    engine::Handle<TweenAnimPosition> pad;
    // Raised after each click with the new state.
    engine::Event<bool> onClick;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool state = false;
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Button> button;
    engine::ListenerId clickListener = 0;
    bool init = false;
};

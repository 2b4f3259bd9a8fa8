// Shows one picture of a sequence on its target, picked by a tweened value from 0 to 1.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/Handle.h"
#include "engine/ui/Image.h"
#include "tween/ITweenableComponent.h"

class SpriteSequence final : public vesk::ITweenableComponent {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::gfx::Sprite>>;

    // t wrapped into 0 to length - 1 (the non-negative remainder); 0 when length is not positive.
    static int IntRepeat(int t, int length);

    void InitReferences(engine::GameObject& go) override;
    // 0 shows the first picture, 1 the last; values beyond wrap around. An empty sequence shows
    // nothing new.
    void SetTweenValue(float value) override;
    void SetSprites(Sprites sprites);

    int CurrentIndex() const { return currentIndex; }

    Sprites sprites;

private:
    void UpdateSprite();

    float _value = 0;
    int currentIndex = 0;
    engine::Handle<engine::SpriteRenderer> sr;
    engine::Handle<engine::ui::Image> image;
};

// Picks the picture of a sequence for a tweened value and shows it on a sprite and an image.
#include "tween/SpriteSequence.h"

#include <cmath>
#include <utility>

int SpriteSequence::IntRepeat(int t, int length) {
    if (length <= 0) {
        return 0;
    }
    const int r = t % length;
    return r < 0 ? r + length : r;
}

void SpriteSequence::InitReferences(engine::GameObject& go) {
    sr = go.GetComponent<engine::SpriteRenderer>();
    image = go.GetComponent<engine::ui::Image>();
}

void SpriteSequence::SetTweenValue(float value) {
    _value = value;
    UpdateSprite();
}

void SpriteSequence::SetSprites(Sprites newSprites) {
    sprites = std::move(newSprites);
}

void SpriteSequence::UpdateSprite() {
    if (sprites.empty()) {
        return;
    }
    const int count = static_cast<int>(sprites.size());
    // nearbyint rounds halves to the even neighbour, so 1.5 of four pictures shows the third.
    const int index = static_cast<int>(std::nearbyint(_value * static_cast<float>(count - 1)));
    currentIndex = IntRepeat(index, count);
    const auto& sprite = sprites[static_cast<std::size_t>(currentIndex)];
    if (engine::SpriteRenderer* renderer = sr.Get()) {
        renderer->SetSprite(sprite);
    }
    if (engine::ui::Image* picture = image.Get()) {
        picture->sprite = sprite;
    }
}

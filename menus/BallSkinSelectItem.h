// One button of the ball skin shop: a colour's skin; a click switches it on or off.
#pragma once

#include "engine/objects/Handle.h"
#include "menus/ShopItem.h"

class UIBall;

class BallSkinSelectItem final : public ShopItem {
public:
    BallSkinSelectItem() = default;

    void SetSkinIndex(int skinIndex);
    // Switches the colour's skin on or off on the board, and saves.
    void Selected(bool state);
    void OnClicked() override;

    int SkinIndex() const { return skinIndex; }

    // Set by the scene.
    engine::Handle<UIBall> uIBallTemplate;

protected:
    void Awake() override;

private:
    int skinIndex = 0;
};

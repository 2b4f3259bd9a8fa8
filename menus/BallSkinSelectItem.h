// One button of the ball skin shop: a colour's skin, black with a padlock until bought, green when
// on.
#pragma once

#include "engine/objects/Handle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Image.h"
#include "menus/FadingItem.h"

class UIBall;
class UISortBallGame;

class BallSkinSelectItem final : public FadingItem {
public:
    BallSkinSelectItem() = default;

    void SetSkinIndex(int skinIndex);
    void SetLocked(bool state);
    // Switches the colour's skin on or off on the board, and saves.
    void Selected(bool state);
    engine::Task<> Show(bool immediate = false);
    engine::Task<> Hide(bool immediate = false);

    int SkinIndex() const { return skinIndex; }
    bool IsSelected() const { return selected; }

    // Set by the scene.
    engine::Handle<UIBall> uIBallTemplate;
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Image> padlock;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Handle<UISortBallGame> uISortBallGame;
    int skinIndex = 0;
    bool selected = false;
    engine::ListenerId clickListener = 0;
};

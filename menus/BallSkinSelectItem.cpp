// A skin button's picture, and its click that toggles the skin.
#include "menus/BallSkinSelectItem.h"

#include "audio/Sfx.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"

// Shows one ball skin and its on/off state: SetSkinIndex has to come before Selected, which sends
// the stored index to the game along with the mark, and a click calls Selected with the mark
// reversed.
void BallSkinSelectItem::Awake() {
    FadingItem::Awake();
    SetSkinIndex(0);
}

void BallSkinSelectItem::SetSkinIndex(int index) {
    skinIndex = index;
    if (image && uIBallTemplate) image->sprite = uIBallTemplate->GetSkin(index);
}

void BallSkinSelectItem::Selected(bool state) {
    MarkSelected(state);
    if (uISortBallGame) uISortBallGame->SetBallSkin(skinIndex, state);
}

void BallSkinSelectItem::OnClicked() {
    PlaySfx("click", "sfx");
    Selected(!IsSelected());
}

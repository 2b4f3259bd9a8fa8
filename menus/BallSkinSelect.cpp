// What the ball skin shop sells and how its grid shows the skins.
#include "menus/BallSkinSelect.h"

#include "play/UIBall.h"

int BallSkinSelect::Total() const {
    return uiBallTemplate ? uiBallTemplate->SkinsCount() : 0;
}

std::set<std::int32_t>& BallSkinSelect::Owned(GameSave::Data& data) const {
    return data.unlockedBallSkins;
}

int BallSkinSelect::GridSize() const {
    return static_cast<int>(items.size());
}

ShopItem& BallSkinSelect::ItemAt(int place) {
    return *items[place];
}

void BallSkinSelect::Present(int place, int index, const GameSave::Data& data) {
    BallSkinSelectItem& item = *items[place];
    item.SetSkinIndex(index);
    // Writes the choice back (and saves) for every skin shown.
    item.Selected(data.ballUseSkin.contains(index));
}

void BallSkinSelect::OnBought(int index, GameSave::Data& data) {
    data.ballUseSkin.insert(index);  // a new skin is switched on
}

// The ball skin shop's grid, price and purchases.
#include "menus/BallSkinSelect.h"

#include "audio/AudioManager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "menus/ShopOffer.h"
#include "play/GameSave.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"

void BallSkinSelect::Awake() {
    MenuBase::Awake();
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (backButton) backListener = backButton->onClick.Add([this] { OnEscapePressed(); });
    if (buyButton) buyListener = buyButton->onClick.Add([this] { engine::Forget(Buy()); });
}

void BallSkinSelect::OnDestroy() {
    if (backButton) backButton->onClick.Remove(backListener);
    if (buyButton) buyButton->onClick.Remove(buyListener);
}

int BallSkinSelect::Total() const {
    return uiBallTemplate ? uiBallTemplate->SkinsCount() : 0;
}

int BallSkinSelect::CurrentPrice() const {
    const int owned = static_cast<int>(GameSave::Instance().data.unlockedBallSkins.size());
    return FIRST_PRICE + ShopOffer::PRICE_STEP * owned;
}

engine::Task<> BallSkinSelect::Show(MenuBase* last, bool immediate) {
    currentPage = 0;
    if (!updateViewTask.IsValid() || updateViewTask.IsDone()) updateViewTask = UpdateViewTask(true);
    engine::Task<> filling = updateViewTask;
    co_await filling;
    co_await MenuBase::Show(last, immediate);
}

void BallSkinSelect::OnEscapePressed() {
    engine::Forget(Hide(false));
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("click", "sfx");
}

engine::Task<> BallSkinSelect::UpdateViewTask(bool firstView) {
    const GameSave::Data& data = GameSave::Instance().data;
    const int total = Total();
    const int coins = uISortBallGame ? uISortBallGame->Coins() : 0;
    ShopOffer::Show(priceText.Get(), buyButton.Get(), CurrentPrice(), coins,
                    static_cast<int>(data.unlockedBallSkins.size()), total);

    const int shown = std::min<int>(ITEMS_PER_PAGE, static_cast<int>(items.size()));
    std::vector<engine::Task<>> hiding;
    for (int i = 0; i < shown; ++i) hiding.push_back(items[i]->Hide(firstView));
    for (auto& task : hiding) co_await task;

    std::vector<engine::Task<>> showing;
    for (int i = 0; i < shown; ++i) {
        const int skin = i + currentPage * ITEMS_PER_PAGE;
        if (skin >= total) continue;  // past the last skin: stays hidden
        BallSkinSelectItem& item = *items[i];
        item.SetLocked(!data.unlockedBallSkins.contains(skin));
        item.SetSkinIndex(skin);
        // Writes the choice back (and saves) for every skin shown.
        item.Selected(GameSave::Instance().data.ballUseSkin.contains(skin));
        showing.push_back(item.Show(firstView));
    }
    for (auto& task : showing) co_await task;
    updateViewTask = {};
}

engine::Task<> BallSkinSelect::Buy() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("reveal", "sfx");
    GameSave& save = GameSave::Instance();
    const std::optional<int> skin = ShopOffer::NextToBuy(save.data.unlockedBallSkins, Total());
    if (!skin || !uISortBallGame) co_return;
    uISortBallGame->SubCoins(CurrentPrice());
    save.data.unlockedBallSkins.insert(*skin);
    save.data.ballUseSkin.insert(*skin);  // a new skin is switched on
    save.data.coins = uISortBallGame->Coins();
    save.Save();
    co_await UpdateViewTask(true);
}

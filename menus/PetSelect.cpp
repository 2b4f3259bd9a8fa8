// The pet shop's grid, price, purchases and choice.
#include "menus/PetSelect.h"

#include "audio/AudioManager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "menus/ShopOffer.h"
#include "pet/Pet.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"

void PetSelect::Awake() {
    MenuBase::Awake();
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (!pet) pet = engine::Objects::FindObjectOfType<Pet>(true);  // the scene's one pet
    if (backButton) backListener = backButton->onClick.Add([this] { OnEscapePressed(); });
    if (buyButton) buyListener = buyButton->onClick.Add([this] { engine::Forget(Buy()); });
}

void PetSelect::OnDestroy() {
    if (backButton) backButton->onClick.Remove(backListener);
    if (buyButton) buyButton->onClick.Remove(buyListener);
}

int PetSelect::Total() const {
    return pet ? pet->PetCount() : 0;
}

int PetSelect::CurrentPrice() const {
    const int owned = static_cast<int>(GameSave::Instance().data.unlockedPets.size());
    return BASE_PRICE + ShopOffer::PRICE_STEP * owned;
}

engine::Task<> PetSelect::Show(MenuBase* last, bool immediate) {
    currentPage = 0;
    if (!updateViewTask.IsValid() || updateViewTask.IsDone()) updateViewTask = UpdateViewTask(true);
    engine::Task<> filling = updateViewTask;
    co_await filling;
    co_await MenuBase::Show(last, immediate);
}

void PetSelect::OnEscapePressed() {
    engine::Forget(Hide(false));
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("click", "sfx");
}

engine::Task<> PetSelect::UpdateViewTask(bool firstView) {
    const GameSave::Data& data = GameSave::Instance().data;
    const int total = Total();
    const int coins = uISortBallGame ? uISortBallGame->Coins() : 0;
    ShopOffer::Show(priceText.Get(), buyButton.Get(), CurrentPrice(), coins,
                    static_cast<int>(data.unlockedPets.size()), total);

    const int shown = std::min<int>(ITEMS_PER_PAGE, static_cast<int>(items.size()));
    std::vector<engine::Task<>> hiding;
    for (int i = 0; i < shown; ++i) hiding.push_back(items[i]->Hide(firstView));
    for (auto& task : hiding) co_await task;

    std::vector<engine::Task<>> showing;
    for (int i = 0; i < shown; ++i) {
        const int index = i + currentPage * ITEMS_PER_PAGE;
        if (index >= total) continue;  // past the last pet: stays hidden
        PetSelectItem& item = *items[i];
        item.SetLocked(!data.unlockedPets.contains(index));
        item.SetPetIndex(index);
        item.Selected(index == data.petIndex);
        showing.push_back(item.Show(firstView));
    }
    for (auto& task : showing) co_await task;
    updateViewTask = {};
}

engine::Task<> PetSelect::Buy() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("reveal", "sfx");
    GameSave& save = GameSave::Instance();
    const std::optional<int> index = ShopOffer::NextToBuy(save.data.unlockedPets, Total());
    if (!index || !uISortBallGame) co_return;
    uISortBallGame->SubCoins(CurrentPrice());
    save.data.unlockedPets.insert(*index);
    save.data.petIndex = *index;  // a new pet is the chosen one
    save.data.coins = uISortBallGame->Coins();
    save.Save();
    co_await UpdateViewTask(true);
}

void PetSelect::SelectIndex(int index) {
    for (auto& item : items)
        if (item) item->Selected(false);
    if (index >= 0 && index < static_cast<int>(items.size()) && items[index])
        items[index]->Selected(true);
}

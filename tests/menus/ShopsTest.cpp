// The ball skin and pet shops over the real main scene: prices, purchases, toggles and the chosen
// pet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects/Objects.h"
#include "engine/platform/Services.h"
#include "engine/routines/Forget.h"
#include "menus/BallSkinSelect.h"
#include "menus/PetSelect.h"
#include "pet/Pet.h"
#include "play/GameSave.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"
#include "scenes/ShopsBuilder.h"
#include "tests/menus/MenuHarness.h"

namespace {

// Checks what the two shops show, sell and save, with the real game supplying coins, ball colours
// and skins. A test first sets the coins and owned items, then opens a shop, which is built on
// first use, and taps its buttons. Results are read in the shop, on the board and from the save on
// disk. Prices rise with the number of items owned, so the owned set has to be right before a
// price is compared.
const std::string COIN = " <sprite=\"font_icos\" name=\"coin\">";
constexpr engine::Color GREEN{0, 1, 0, 1};

class ShopsTest : public ::testing::Test {
protected:
    explicit ShopsTest(int level = 1) : driver(level) {}

    // Built on the first call and returned again on later ones, so a test can call it repeatedly
    // and still work on one shop.
    BallSkinSelect& SkinShop() {
        if (!skins) {
            // The shop takes its skin pictures from the same ball template that the board uses.
            UIBall* ballTemplate = driver.Game().ballTemplate.Get();
            skins = BuildOnCanvas<BallSkinSelect>([ballTemplate](engine::GameObject* canvas) {
                return ShopsBuilder::BuildSkinShop(canvas, ballTemplate);
            });
        }
        return *skins;
    }
    PetSelect& PetShop() {
        if (!pets)
            pets = BuildOnCanvas<PetSelect>(
                [](engine::GameObject* canvas) { return ShopsBuilder::BuildPetShop(canvas); });
        return *pets;
    }
    template <typename Shop>
    void Open(Shop& shop) {
        engine::Forget(shop.Show(nullptr, false));
        driver.StepSeconds(0.5);
        // Cleared last, so that Clicks counts only what happens after the shop has opened.
        driver.ClearSounds();
    }
    // Sets the total by adding the difference: from 20 coins, Coins(150) adds 130. A lower total
    // gives a negative amount.
    void Coins(int total) { driver.Game().AddCoins(total - driver.Game().Coins()); }
    static GameSave::Data Reread() {
        GameSave file(engine::Services::App().DataFolder());
        file.Load();
        return file.data;
    }
    // Both signs are required, the padlock and the blackened picture; an item with only one of
    // them does not count as locked.
    template <typename Item>
    static bool Locked(Item& item) {
        return item.padlock->GetGameObject().ActiveSelf() &&
               item.image->color == engine::Color::Black();
    }
    template <typename Item>
    static bool Green(Item& item) {
        // The word template is needed because the type of item is known only when the helper is
        // instantiated.
        return item.template GetComponent<engine::ui::Image>()->color == GREEN;
    }
    // Every ball of the colour on the board shows its skin (or none does).
    bool BoardSkin(int color, bool on) {
        // Counts the balls of the colour, so that a colour missing from the board gives false
        // instead of passing unchecked.
        int seen = 0;
        for (const auto& tube : driver.Game().UiTubes())
            for (const auto& ball : tube->Balls())
                if (ball->ColorIndex() == color) {
                    ++seen;
                    if (ball->UsesSkin() != on) return false;
                }
        return seen > 0;
    }

    // How often the clip played since the sounds were last cleared (the pet may talk meanwhile).
    int Clicks(const std::string& clip) const {
        const auto sounds = driver.Sounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), "Sfx/" + clip));
    }

    PlayDriver driver;
    BallSkinSelect* skins = nullptr;
    PetSelect* pets = nullptr;
};

TEST_F(ShopsTest, ANewGameShowsTwelveSkinsPadlockedAndTheFirstAtAHundred) {
    Open(SkinShop());
    BallSkinSelect& shop = SkinShop();
    for (int i = 0; i < BallSkinSelect::ITEMS_PER_PAGE; ++i) {
        EXPECT_TRUE(Locked(*shop.items[i])) << i;
        // A locked item already has its real picture; only the black colour hides it.
        EXPECT_EQ(shop.items[i]->image->sprite, driver.Game().ballTemplate->GetSkin(i)) << i;
    }
    // A skin costs 100 plus 25 for each one already owned: none owned gives 100, one 125, two 150.
    EXPECT_EQ(shop.CurrentPrice(), 100);
    EXPECT_EQ(shop.priceText->Text(), COIN + "100");
    EXPECT_TRUE(shop.buyButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shop.buyButton->interactable) << "no coins yet";
}

TEST_F(ShopsTest, BuyingTheFirstSkinSpendsAHundredSwitchesItOnAndSavesAtOnce) {
    Coins(120);
    Open(SkinShop());
    BallSkinSelect& shop = SkinShop();
    ASSERT_TRUE(shop.buyButton->interactable);
    driver.TapElement(shop.buyButton->GetGameObject());
    driver.Step(2);
    EXPECT_EQ(Clicks("reveal"), 1);
    // 120 - 100 = 20, which is less than the next price of 125, so the button is no longer
    // clickable.
    EXPECT_EQ(driver.Game().Coins(), 20);
    EXPECT_FALSE(Locked(*shop.items[0]));
    EXPECT_TRUE(Green(*shop.items[0]));
    EXPECT_TRUE(Locked(*shop.items[1]));
    EXPECT_EQ(shop.priceText->Text(), COIN + "125");
    EXPECT_FALSE(shop.buyButton->interactable);
    EXPECT_TRUE(BoardSkin(0, true));
    // Nothing else is called after the purchase, so coins, ownership and the skin in use must all
    // have been saved by it.
    const GameSave::Data saved = Reread();
    EXPECT_EQ(saved.coins, 20);
    EXPECT_EQ(saved.unlockedBallSkins, (std::set<std::int32_t>{0}));
    EXPECT_EQ(saved.ballUseSkin, (std::set<std::int32_t>{0}));
}

TEST_F(ShopsTest, TheThirdSkinCostsAHundredAndFiftyAndChangesTheBoardsThirdColour) {
    // Two skins owned give a price of 100 + 2 * 25 = 150, exactly the coins set next; an exact
    // amount is enough.
    GameSave::Instance().data.unlockedBallSkins = {0, 1};
    Coins(150);
    Open(SkinShop());
    EXPECT_EQ(SkinShop().CurrentPrice(), 150);
    // Makes sure the third colour is on the board and still plain, so that the later check shows a
    // real change.
    ASSERT_TRUE(BoardSkin(2, false));
    driver.TapElement(SkinShop().buyButton->GetGameObject());
    driver.Step(2);
    EXPECT_EQ(driver.Game().Coins(), 0);
    EXPECT_TRUE(BoardSkin(2, true));
    EXPECT_TRUE(Reread().ballUseSkin.contains(2));
}

TEST_F(ShopsTest, OneCoinShortLeavesTheBuyButtonVisibleButNotClickable) {
    Coins(99);
    Open(SkinShop());
    EXPECT_TRUE(SkinShop().buyButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(SkinShop().buyButton->interactable);
    // The tap still lands on the visible button, and must cost nothing.
    driver.TapElement(SkinShop().buyButton->GetGameObject());
    driver.Step(2);
    EXPECT_EQ(driver.Game().Coins(), 99);
}

TEST_F(ShopsTest, WithEverySkinOwnedTheBuyButtonGoesAndThePriceStays) {
    auto& data = GameSave::Instance().data;
    for (int i = 0; i < 12; ++i) data.unlockedBallSkins.insert(i);
    Coins(1000);
    Open(SkinShop());
    EXPECT_FALSE(SkinShop().buyButton->GetGameObject().ActiveSelf());
    // With all twelve owned the sum goes on to 100 + 12 * 25 = 400, though nothing is left to buy
    // at that price.
    EXPECT_EQ(SkinShop().priceText->Text(), COIN + "400");
}

TEST_F(ShopsTest, ClickingAnOwnedSkinTwiceSwitchesItOffAndOnSavingEachTime) {
    auto& data = GameSave::Instance().data;
    data.unlockedBallSkins = {0};
    data.ballUseSkin = {0};
    Open(SkinShop());
    BallSkinSelectItem& item = *SkinShop().items[0];
    ASSERT_TRUE(Green(item));
    driver.TapElement(item.GetGameObject());
    driver.Step(1);
    EXPECT_FALSE(Green(item));
    // Switching a skin off removes it from the skins in use; it stays unlocked, so the next tap
    // can switch it on again.
    EXPECT_TRUE(Reread().ballUseSkin.empty());
    EXPECT_TRUE(BoardSkin(0, false));
    driver.TapElement(item.GetGameObject());
    driver.Step(1);
    EXPECT_TRUE(Green(item));
    EXPECT_EQ(Reread().ballUseSkin, (std::set<std::int32_t>{0}));
    EXPECT_TRUE(BoardSkin(0, true));
    EXPECT_EQ(Clicks("click"), 2);
}

TEST_F(ShopsTest, ANewGameOwnsAndChoosesPetZeroAndTheFirstPetCostsFourHundredTwentyFive) {
    Open(PetShop());
    PetSelect& shop = PetShop();
    // Each place on the page needs a pet behind it, or the loop below would test empty places.
    ASSERT_GE(engine::Objects::FindObjectOfType<Pet>(true)->PetCount(), PetSelect::ITEMS_PER_PAGE);
    EXPECT_FALSE(Locked(*shop.items[0]));
    EXPECT_TRUE(Green(*shop.items[0]));
    for (int i = 1; i < PetSelect::ITEMS_PER_PAGE; ++i) {
        EXPECT_TRUE(Locked(*shop.items[i])) << i;
        EXPECT_FALSE(Green(*shop.items[i])) << i;
    }
    // Only pet 0 is owned, and it was not bought; the first purchase is priced from there.
    EXPECT_EQ(shop.CurrentPrice(), 425);
    EXPECT_EQ(shop.priceText->Text(), COIN + "425");
}

TEST_F(ShopsTest, ClickingTheChosenPetDoesNothingAndAnotherOwnedPetBecomesTheOnlyChosenOne) {
    GameSave::Instance().data.unlockedPets = {0, 1, 2};
    Open(PetShop());
    PetSelect& shop = PetShop();
    driver.TapElement(shop.items[0]->GetGameObject());
    driver.Step(1);
    // Skins can be switched off, but one pet has to stay chosen, so a tap on it is ignored without
    // even a click.
    EXPECT_EQ(Clicks("click"), 0);
    driver.TapElement(shop.items[2]->GetGameObject());
    driver.Step(1);
    EXPECT_EQ(Clicks("click"), 1);
    // Goes through the whole page to show that the earlier choice was cleared and exactly one item
    // is green.
    for (int i = 0; i < PetSelect::ITEMS_PER_PAGE; ++i)
        EXPECT_EQ(Green(*shop.items[i]), i == 2) << i;
    EXPECT_EQ(Reread().petIndex, 2);
}

TEST_F(ShopsTest, BuyingAPetChoosesItAndEveryPetOwnedTakesTheBuyButtonAway) {
    Coins(500);
    Open(PetShop());
    PetSelect& shop = PetShop();
    driver.TapElement(shop.buyButton->GetGameObject());
    driver.Step(2);
    // 500 - 425 = 75. The purchase also chooses the new pet, so no second tap is needed.
    EXPECT_EQ(driver.Game().Coins(), 75);
    EXPECT_TRUE(Green(*shop.items[1]));
    EXPECT_FALSE(Green(*shop.items[0]));
    const GameSave::Data saved = Reread();
    EXPECT_EQ(saved.petIndex, 1);
    EXPECT_EQ(saved.unlockedPets, (std::set<std::int32_t>{0, 1}));
    EXPECT_EQ(saved.coins, 75);

    auto& data = GameSave::Instance().data;
    // The owned pets are a set, so adding 0 and 1 again changes nothing.
    for (int i = 0; i < 10; ++i) data.unlockedPets.insert(i);
    // The save was changed behind the shop's back, so the view has to be refreshed by hand before
    // the button can disappear.
    engine::Forget(shop.UpdateViewTask(true));
    driver.Step(2);
    EXPECT_FALSE(shop.buyButton->GetGameObject().ActiveSelf());
}

}  // namespace

// The main scene headless with the pet's parts at hand: what it says, its screens, a fake video.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Objects.h"
#include "engine/ui/Button.h"
#include "i18n/TRComponent.h"
#include "i18n/Translation.h"
#include "monetisation/Ads.h"
#include "monetisation/IRewardedAd.h"
#include "pet/BigHand.h"
#include "pet/BuyMoveScreen.h"
#include "pet/CallButton.h"
#include "pet/Pet.h"
#include "pet/RateUsScreen.h"
#include "pet/TalkBuuble.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"
#include "tests/play/PlayDriver.h"

// A rewarded video that the test loads, shows, rewards and closes by hand.
class FakeRewardedAd final : public IRewardedAd {
public:
    void OnAdLoaded(Handler) override {}
    void OnUserEarnedReward(Handler handler) override { earned_ = std::move(handler); }
    void OnAdClosed(Handler handler) override { closed_ = std::move(handler); }
    void LoadAd(const AdRequest&) override {}
    bool IsLoaded() const override { return true; }
    void Show() override { ++shown; }
    void Earn() {
        if (earned_) earned_();
    }
    void Close() {
        if (closed_) closed_();
    }

    int shown = 0;

private:
    Handler earned_;
    Handler closed_;
};

// Adverts are off the shelf here: the local provider loads no videos, the tests hand them in.
class PetScene {
public:
    // `prepare` as the play driver's.
    explicit PetScene(int levelIndex, const std::function<void(GameSave::Data&)>& prepare = {})
        : driver((DisableLocalVideos(), levelIndex), PlayDriver::FRAME, prepare) {
        Translation::SetLanguage("pt-BR");
        pet = engine::Objects::FindObjectOfType<Pet>();
        bubble = pet->talkBuuble.Get();
        hand = pet->bigHand.Get();
        call = pet->callButton.Get();
        buyMoves = pet->buyMoveScreen.Get();
        rateUs = pet->rateUsScreen.Get();
        // Every message shown, as its key phrase, in order.
        bubble->text->TextChanged().Add([this](const std::string& shown) {
            if (shown.empty()) return;
            said.push_back(bubble->text->GetComponent<TRComponent>()->LastText());
        });
    }

    static int DisableLocalVideos() {
        Ads::Defaults().rewardedFill = false;
        return 0;
    }

    UISortBallGame& Game() { return driver.Game(); }
    GameSave::Data& Save() { return GameSave::Instance().data; }

    std::shared_ptr<FakeRewardedAd> LoadVideo() {
        auto ad = std::make_shared<FakeRewardedAd>();
        Ads::Instance()->rewardedAdsStack->Push(ad);
        return ad;
    }

    bool Says(const std::string& key) const {
        for (const std::string& s : said)
            if (s == key) return true;
        return false;
    }
    bool Until(const std::function<bool()>& done, double seconds = 30) {
        return done() ||
               driver.Runner().StepUntil(done, static_cast<int>(seconds / PlayDriver::FRAME));
    }
    // Calls for help with the coins it costs, and pays on the screen once it is up.
    void BuyHelpWithCoins() {
        Game().AddCoins(Pet::HELP_PRICE);
        pet->OnCallPressed();
        Until([this] {
            return buyMoves->GetGameObject().ActiveInHierarchy() &&
                   buyMoves->coinButton->interactable;
        });
        buyMoves->coinButton->onClick.Invoke();
    }

    PlayDriver driver;
    Pet* pet = nullptr;
    TalkBuuble* bubble = nullptr;
    BigHand* hand = nullptr;
    CallButton* call = nullptr;
    BuyMoveScreen* buyMoves = nullptr;
    RateUsScreen* rateUs = nullptr;
    std::vector<std::string> said;
};

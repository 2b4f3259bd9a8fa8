// The buy-moves screen's offer, its video wiring, the payments and the closing.
#include "pet/BuyMoveScreen.h"

#include <vector>

#include "audio/Sfx.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "i18n/TRComponent.h"
#include "monetisation/Ads.h"
#include "monetisation/RewardedAd.h"
#include "play/PriceText.h"
#include "play/UISortBallGame.h"

void BuyMoveScreen::Awake() {
    PromptScreen::Awake();
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (!uISortBallGame) return;
    uISortBallGame->levelLoadEvent.Add([this](int) {
        if (panelAnim) panelAnim->Stop();
        DropVideo();
        GetGameObject().SetActive(false);
    });
}

engine::Routine BuyMoveScreen::ShowCo(int price, int moves,
                                      std::function<void(bool)> resultCallback) {
    ignoreInput = false;
    // Open first: a label's translator wakes with its object and would take the old title.
    Open();
    if (titleText) {
        TRComponent* tr = titleText->GetComponent<TRComponent>();
        if (!tr) tr = titleText->GetGameObject().AddComponent<TRComponent>();
        tr->SetText("{0} Movimentos", std::vector<TRValue>{static_cast<std::int64_t>(moves)});
    }
    result = false;
    LoadVideoAd();
    coinPrice = price;
    if (coinPriceText) coinPriceText->SetText(PriceText(coinPrice));
    if (coinButton)
        coinButton->interactable = uISortBallGame && uISortBallGame->Coins() >= coinPrice;
    co_await WaitForAnswerCo();
    if (resultCallback) resultCallback(result);
}

void BuyMoveScreen::OnClosing() {
    if (loadVideoAdCo.IsRunning()) StopRoutine(loadVideoAdCo);
    // A video wired but not shown goes with the offer; the next offer takes a new one.
    DropVideo();
}

void BuyMoveScreen::DropVideo() {
    if (videoButton && videoListener) videoButton->onClick.Remove(videoListener);
    videoListener = 0;
    if (videoButton) videoButton->interactable = false;
}

void BuyMoveScreen::LoadVideoAd() {
    if (loadVideoAdCo.IsRunning()) StopRoutine(loadVideoAdCo);
    loadVideoAdCo = StartRoutine(LoadVideoAdCo());
}

engine::Routine BuyMoveScreen::LoadVideoAdCo() {
    DropVideo();
    std::shared_ptr<RewardedAd> ad;
    for (;;) {
        if (Ads* ads = Ads::Instance()) ad = ads->GetRewardedAd();
        if (ad) break;
        co_await engine::WaitForEndOfFrame();
    }
    auto offer = std::make_shared<VideoOffer>();
    offer->ad = ad;
    const engine::Handle<BuyMoveScreen> self(this);
    // The advert holds these; they hold the offer weakly so that the advert is not kept alive
    // by itself once the screen has dropped it.
    const std::weak_ptr<VideoOffer> weak = offer;
    ad->OnUserEarnedReward().Add([self, weak] {
        const auto o = weak.lock();
        if (!o || !self) return;
        o->earned = true;
        engine::Forget(self->OnVideo());
    });
    ad->OnAdClosed().Add([self, weak] {
        const auto o = weak.lock();
        if (o && self) engine::Forget(self->OnVideoClosed(o));
    });
    if (videoButton) {
        videoButton->interactable = true;
        videoListener = videoButton->onClick.Add([offer] {
            PlaySfx("click", "sfx");
            offer->ad->Show();
        });
    }
    loadVideoAdCo = {};
}

engine::Task<void> BuyMoveScreen::OnVideoClosed(std::shared_ptr<VideoOffer> offer) {
    // A reward that comes in the same frame as the close still counts.
    co_await engine::WaitForEndOfFrame();
    if (!offer->earned && GetGameObject().ActiveInHierarchy()) LoadVideoAd();
}

engine::Task<void> BuyMoveScreen::OnVideo() {
    if (ignoreInput) co_return;
    ignoreInput = true;
    co_await engine::WaitForSeconds(VIDEO_REWARD_DELAY);
    result = true;
    Hide();
}

void BuyMoveScreen::OnCoin() {
    if (ignoreInput) return;
    // The button is unclickable then; a call from elsewhere must not run the total below zero.
    if (!uISortBallGame || uISortBallGame->Coins() < coinPrice) return;
    PlaySfx("click", "sfx");
    uISortBallGame->SubCoins(coinPrice);
    result = true;
    Hide();
}

void BuyMoveScreen::OnClose() {
    if (ignoreInput) return;
    PlaySfx("click", "sfx");
    Hide();
}

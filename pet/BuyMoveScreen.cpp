// The buy-moves screen's offer, its video wiring, the payments and the closing.
#include "pet/BuyMoveScreen.h"

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "i18n/TRComponent.h"
#include "monetisation/Ads.h"
#include "monetisation/RewardedAd.h"
#include "pet/PetSfx.h"
#include "play/UISortBallGame.h"

void BuyMoveScreen::Awake() {
    GetGameObject().SetActive(false);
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
    // Active first: a label's translator wakes with its object and would take the old title.
    GetGameObject().SetActive(true);
    if (titleText) {
        TRComponent* tr = titleText->GetComponent<TRComponent>();
        if (!tr) tr = titleText->GetGameObject().AddComponent<TRComponent>();
        tr->SetText("{0} Movimentos", std::vector<TRValue>{static_cast<std::int64_t>(moves)});
    }
    result = false;
    returnResult = false;
    LoadVideoAd();
    coinPrice = price;
    if (coinPriceText)
        coinPriceText->SetText(" <sprite=\"font_icos\" name=\"coin\">" + std::to_string(coinPrice));
    if (coinButton)
        coinButton->interactable = uISortBallGame && uISortBallGame->Coins() >= coinPrice;
    // An answer given while the panel still fades in ends the fade-in wait too: the closing
    // reverses the fade, so the fade-in would never complete.
    if (panelAnim) panelAnim->Play();
    engine::WaitUntil shown([this] {
        return !panelAnim || panelAnim->GetState() == vesk::TweenAnimBase::State::COMPLETE ||
               returnResult || !GetGameObject().ActiveInHierarchy();
    });
    co_await shown;
    engine::WaitWhile open([this] { return !returnResult && GetGameObject().ActiveInHierarchy(); });
    co_await open;
    if (GetGameObject().ActiveInHierarchy()) Hide();
    if (resultCallback) resultCallback(result);
}

void BuyMoveScreen::Hide() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (loadVideoAdCo.IsRunning()) StopRoutine(loadVideoAdCo);
    if (hideCo.IsRunning()) StopRoutine(hideCo);
    hideCo = StartRoutine(HideCo(false));
}

engine::Routine BuyMoveScreen::HideCo(bool immediate) {
    returnResult = true;
    // A video wired but not shown goes with the offer; the next offer takes a new one.
    DropVideo();
    if (!immediate && panelAnim && panelAnim->GetGameObject().ActiveInHierarchy())
        co_await panelAnim->PlayReverseCo();
    GetGameObject().SetActive(false);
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
            PetSfx("click", "sfx");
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
    PetSfx("click", "sfx");
    uISortBallGame->SubCoins(coinPrice);
    result = true;
    Hide();
}

void BuyMoveScreen::OnClose() {
    if (ignoreInput) return;
    PetSfx("click", "sfx");
    Hide();
}

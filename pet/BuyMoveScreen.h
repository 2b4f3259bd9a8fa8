// The offer of the pet's help moves: pay with coins or watch a rewarded video, or close.
#pragma once

#include <functional>
#include <memory>

#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "pet/PromptScreen.h"

class RewardedAd;
class UISortBallGame;

// A level load removes the screen at once without a callback.
class BuyMoveScreen final : public PromptScreen {
public:
    static constexpr double VIDEO_REWARD_DELAY = 0.5;

    engine::Routine ShowCo(int coinPrice, int moves, std::function<void(bool)> resultCallback);
    void LoadVideoAd();
    engine::Routine LoadVideoAdCo();
    void OnCoin();
    void OnClose();
    engine::Task<void> OnVideo();

    bool Result() const { return result; }
    bool IgnoringInput() const { return ignoreInput; }

    // Set by the scene.
    engine::Handle<engine::ui::RichTextLabel> titleText;
    engine::Handle<engine::ui::RichTextLabel> coinPriceText;
    engine::Handle<engine::ui::Button> coinButton;
    engine::Handle<engine::ui::Button> videoButton;

protected:
    void Awake() override;
    void OnClosing() override;

private:
    // What the advert's two notifications share for one offer.
    struct VideoOffer {
        std::shared_ptr<RewardedAd> ad;
        bool earned = false;
    };

    engine::Task<void> OnVideoClosed(std::shared_ptr<VideoOffer> offer);
    void DropVideo();

    engine::Handle<UISortBallGame> uISortBallGame;
    bool result = false;
    int coinPrice = 0;
    engine::RoutineHandle loadVideoAdCo;
    bool ignoreInput = false;
    engine::ListenerId videoListener = 0;
};

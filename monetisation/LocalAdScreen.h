// What our local advert provider puts on screen: the house banner and the full-screen house video.
#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "i18n/TRComponent.h"

class LocalAdSdk;
class LocalRewardedAd;

// Builds its own canvas over the game. The banner shows at the bottom once the provider has
// loaded an advert into it. A video shown by the provider covers the screen with a countdown;
// when it runs out the reward is earned, and the close button (there from the start) ends the
// video either way. Counts real time, so a paused game does not stop it.
class LocalAdScreen final : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 1000;  // over everything else of the game

    LocalAdScreen() = default;

    // Becomes the provider's video presenter.
    void Attach(const std::shared_ptr<LocalAdSdk>& sdk);

    bool IsBannerShown() const;
    bool IsVideoShown() const;
    double RemainingSeconds() const { return remaining_; }
    void CloseVideo();  // what the close button does

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Present(const std::shared_ptr<LocalRewardedAd>& ad);
    void ShowCountdown();

    std::weak_ptr<LocalAdSdk> sdk_;
    std::shared_ptr<LocalRewardedAd> playing_;
    double remaining_ = 0;
    int shownSeconds_ = -1;
    engine::Handle<engine::GameObject> banner_;
    engine::Handle<engine::GameObject> video_;
    engine::Handle<engine::GameObject> logo_;
    engine::Handle<TRComponent> countdown_;
    engine::Handle<engine::ui::Button> closeButton_;
};

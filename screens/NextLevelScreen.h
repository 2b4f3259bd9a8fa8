// The level complete screen: the coins and stars a win earns, the double-coins video and Next or
// Retry.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/objects/Event.h"
#include "engine/objects/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "tween/TweenAnimBase.h"
#include "tween/TweenAnimPosition.h"

class Coin;
class OnOffButton;
class RewardedAd;
class UISortBallGame;

// Sits on the screen's own object inside a canvas, with its show/hide tween beside it; the
// object rests inactive except while a win is on show, and every level load deactivates it.
//
// One display runs: two seconds after the win → the buttons slide in → the coins count up (or a
// pause) → the stars light one by one; the double-coins toggle goes live as soon as a rewarded
// video is loaded. The award and the level change run at most once per display, whichever
// buttons are pressed and however often; a level load ends the display where it stands.
class NextLevelScreen final : public engine::Component {
public:
    static constexpr int MAX_COIN_INSTANTIATE = 20;
    // How far the Next and Retry buttons slide in and out, in canvas units.
    static constexpr float BUTTON_SLIDE = 160.0f;
    static constexpr double SHOW_DELAY = 2.0;

    NextLevelScreen() = default;

    engine::Task<> Show();
    engine::Task<> StarTo(int value, float time = 1.0f);
    engine::Task<> CoinTo(int toValue, float time = 1.0f, float textUpdateTime = 0.1f);
    engine::Task<> DoubleCoins();
    void LoadVideoAd();
    engine::Task<> Hide();
    engine::Task<> OnNext();
    engine::Task<> OnRetry();
    engine::Task<> OnLevelComplete();

    // The display's count and stars have run their course; the screen waits for Next or Retry.
    bool DisplayFinished() const { return displayFinished; }
    int WinCoin() const { return winCoin; }
    int WinStars() const { return winStars; }

    // Set by the scene.
    engine::Handle<engine::ui::RichTextLabel> coinText;
    engine::Handle<OnOffButton> onOffButton;
    engine::Handle<TweenAnimPosition> nextButtonAnim;
    engine::Handle<TweenAnimPosition> retryButtonAnim;
    engine::Handle<Coin> coinTemplate;
    std::vector<engine::Handle<engine::ui::Image>> stars;  // left to right
    std::shared_ptr<const engine::gfx::Sprite> filledStar;
    std::shared_ptr<const engine::gfx::Sprite> emptyStar;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadVideoAdCo();
    engine::Task<> Leave(bool retry);
    engine::Task<> OnVideoClosed();
    void OnVideoReward();
    void OnLevelLoad();
    void ThrowCoins(int count);
    // True once a level load or a newer display has replaced display `id`.
    bool Stale(int id) const { return id != display; }

    engine::Handle<vesk::TweenAnimBase> anim;
    int winCoin = 0;
    int winStars = 0;
    bool finishIncCoin = false;
    bool finishStar = false;
    engine::Task<> incCoinTask;
    engine::RoutineHandle loadVideoAdCo;
    engine::Handle<UISortBallGame> uISortBallGame;

    // The level's record as it stood when the winning move was made, before anything wrote the
    // win into the saved game; none for a first win.
    std::optional<int> recordBeforeWin;
    int display = 0;          // counts displays and level loads
    bool choiceMade = false;  // Next or Retry already taken in this display
    bool displayFinished = false;
    std::shared_ptr<RewardedAd> rewardedAd;
    bool earned = false;
    engine::ListenerId loadListener = 0;
    engine::ListenerId modelCompleteListener = 0;
    engine::ListenerId completeListener = 0;
};

// The level complete screen's display, award, coin count, stars, video doubling and the way out.
#include "screens/NextLevelScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "audio/Sfx.h"
#include "core/Log.h"
#include "core/SortBallGameLevelGenerator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/routines/Forget.h"
#include "engine/routines/Waits.h"
#include "monetisation/Ads.h"
#include "monetisation/RewardedAd.h"
#include "play/GameSave.h"
#include "play/UISortBallGame.h"
#include "play/WinAward.h"
#include "screens/Coin.h"
#include "screens/OnOffButton.h"
#include "util/Init.h"

namespace {

// Runs the level complete screen, from the win to the next level. Awake hides the screen and
// listens to the game; after a win, Show works out the award, slides the buttons in, counts the
// coins up and lights the stars, while a rewarded video may double the coins. Leave then fades the
// screen out, throws the coins, pays the award and asks the game for a level. These tasks overlap,
// so each keeps a copy of `display`, which rises with every level load and every Show, and gives
// up after a wait once Stale says its copy is outdated. The flags finishIncCoin and finishStar let
// Leave cut the count and the stars short.
constexpr engine::Color DOUBLED_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

// The label's text as a whole decimal number; 0 when it is not one.
double ParseCount(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" gives 0 as "abc" does, and so does a number too
    // large for an int.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// One tick of the count: a step toward the target, landing on it once it is within reach (the
// steps are a tenth of a whole number and do not add up exactly).
double StepToward(double current, double target, double step) {
    constexpr double REACH = 1e-4;
    // With target 7 and step 0.7, nine ticks reach about 6.3; the 0.7 left is within reach, so the
    // tenth returns exactly 7. Without the margin, rounding could cost an extra tick. CoinTo's
    // test for equality relies on this exact landing.
    if (std::fabs(target - current) <= step + REACH) return target;
    return current + (target > current ? step : -step);
}

// Sets a button's slide: from (enter) or to `offset` beside the place where the button rests now.
void AimSlide(TweenAnimPosition& slide, bool enter, float offset) {
    // Stopped before the position is read, as a running slide would still be moving the button.
    slide.Stop();
    engine::Vector2 rest;
    if (const auto* rect = slide.GetGameObject().GetComponent<engine::ui::LayoutRect>())
        rest = rect->anchoredPosition;
    // When entering, `to` is the starting point: a button resting at x 20 with offset -100 comes
    // in from -80 to 20. When leaving, the same sum is the end point.
    slide.invertToFrom = enter;
    slide.to = engine::Vector3(rest.x + offset, rest.y, 0.0f);
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void NextLevelScreen::Awake() {
    anim = GetComponent<vesk::TweenAnimBase>();
    uISortBallGame = engine::Objects::FindObjectOfType<UISortBallGame>();
    // Hidden before the check below, so the screen stays out of sight even when there is no game
    // controller.
    GetGameObject().SetActive(false);
    if (!uISortBallGame) {
        Log::Error("The level complete screen found no game controller in the scene.");
        return;
    }
    loadListener = uISortBallGame->levelLoadEvent.Add([this](int) { OnLevelLoad(); });
    // The old record is copied at this event and used later by Show. The reset comes first so that
    // a level without a record leaves it empty instead of keeping the previous level's.
    modelCompleteListener = uISortBallGame->modelLevelCompleteEvent.Add([this] {
        const auto& records = GameSave::Instance().data.levelCompletedInfo;
        const auto found = records.find(uISortBallGame->CurrentLevelIndex());
        recordBeforeWin.reset();
        if (found != records.end()) recordBeforeWin = found->second.numberOfMoves;
    });
    completeListener =
        uISortBallGame->levelCompleteEvent.Add([this] { engine::Forget(OnLevelComplete()); });
}

// The listeners capture `this`, so they must be gone before the screen is. Without a game Awake
// added none.
void NextLevelScreen::OnDestroy() {
    if (!uISortBallGame) return;
    uISortBallGame->levelLoadEvent.Remove(loadListener);
    uISortBallGame->modelLevelCompleteEvent.Remove(modelCompleteListener);
    uISortBallGame->levelCompleteEvent.Remove(completeListener);
}

void NextLevelScreen::OnLevelLoad() {
    // Makes every task still waiting for the former level stop at its next Stale check.
    ++display;
    displayFinished = false;
    GetGameObject().SetActive(false);
}

engine::Task<> NextLevelScreen::OnLevelComplete() {
    // Taken before the delay, so a level loaded during it keeps the screen from opening over the
    // new board.
    const int id = display;
    co_await engine::WaitForSeconds(SHOW_DELAY);
    if (Stale(id)) co_return;
    engine::Forget(Show());
}

// ---------------------------------------------------------------- the display

engine::Task<> NextLevelScreen::Show() {
    const int id = ++display;
    choiceMade = false;
    displayFinished = false;
    PlaySfx("win", "win");
    for (auto& star : stars)
        if (star) star->sprite = emptyStar;

    const int level = uISortBallGame->CurrentLevelIndex();
    const int best = SortBallGameLevelGenerator::Instance().Level(level).bestMoveCount;
    const int moves = uISortBallGame->CurrentNumberOfMoves();
    const WinAward award = WinAward::Compute(recordBeforeWin, best, moves);
    winCoin = award.coins;
    winStars = award.stars;

    // Must come before the retry button's ActiveInHierarchy test below, which is false for as long
    // as the screen itself is inactive.
    GetGameObject().SetActive(true);
    if (anim) {
        anim->Stop();
        anim->Play();
    }
    coinText->SetText("0");
    coinText->color = engine::Color::White();
    finishIncCoin = false;
    finishStar = false;

    // The buttons enter from opposite sides, next from the left and retry from the right.
    AimSlide(*nextButtonAnim, true, -BUTTON_SLIDE);
    engine::GameObject& retryButton = retryButtonAnim->GetGameObject();
    retryButton.SetActive(award.retryOffered);
    AimSlide(*retryButtonAnim, true, BUTTON_SLIDE);

    // The toggle stays locked until LoadVideoAdCo has a video to show; with no coins won it stays
    // locked for good.
    onOffButton->SetInteractable(false);
    onOffButton->SetState(false);
    LoadVideoAd();

    if (retryButton.ActiveInHierarchy()) {
        // Both slides are asked for before either is awaited, so they run side by side and not one
        // after the other.
        engine::Task<bool> nextIn = nextButtonAnim->PlayAsync();
        engine::Task<bool> retryIn = retryButtonAnim->PlayAsync();
        co_await nextIn;
        co_await retryIn;
    } else {
        engine::Task<bool> nextIn = nextButtonAnim->PlayAsync();
        co_await nextIn;
    }
    if (Stale(id)) co_return;

    incCoinTask = {};
    if (winCoin > 0) {
        incCoinTask = CoinTo(winCoin, 1.0f, 0.1f);
        // A copy is awaited because CoinTo clears incCoinTask as it ends, while this task is still
        // waiting on it.
        engine::Task<> counting = incCoinTask;
        co_await counting;
        co_await engine::WaitForSeconds(0.1);
    } else {
        co_await engine::WaitForSeconds(1.0);
    }
    if (Stale(id)) co_return;
    co_await StarTo(winStars, 1.0f);
    if (!Stale(id)) displayFinished = true;
}

// Counts the label from the number it shows to `toValue`. From 0 to 20 in 1 second with 0.1 second
// ticks the step is 2, so ten ticks, the first of them at once. For 5 coins the step is 0.5, and
// the sound plays only on ticks where the whole number changes.
engine::Task<> NextLevelScreen::CoinTo(int toValue, float time, float textUpdateTime) {
    const int id = display;
    double current = ParseCount(coinText->Text());
    int shown = static_cast<int>(current);
    int last = static_cast<int>(std::floor(current));
    const double step = std::fabs((toValue - current) * textUpdateTime / time);
    bool reached = false;
    while (!finishIncCoin) {
        current = StepToward(current, toValue, step);
        shown = static_cast<int>(std::floor(current));
        coinText->SetText(std::to_string(shown));
        if (shown != last) {
            PlaySfx("coin_collect", "coin_collect");
            last = shown;
        }
        if (current == toValue) {
            reached = true;
            break;
        }
        co_await engine::WaitForSeconds(textUpdateTime);
        if (Stale(id)) co_return;
    }
    if (!reached && shown != toValue) {
        // Cut short: the last tick's sound comes with the full amount.
        co_await engine::WaitForSeconds(textUpdateTime);
        if (Stale(id)) co_return;
        PlaySfx("coin_collect", "coin_collect");
    }
    coinText->SetText(std::to_string(toValue));
    incCoinTask = {};
    // Left raised at the end, so whoever starts another count must lower it first or the loop is
    // skipped.
    finishIncCoin = true;
}

engine::Task<> NextLevelScreen::StarTo(int value, float time) {
    const int id = display;
    const int count = static_cast<int>(stars.size());
    if (count == 0) co_return;
    // The time is shared among all the stars, lit or not, so three stars take a third of a second
    // each. The return above keeps an empty list from dividing by zero.
    const double delay = static_cast<double>(time) / count;
    int i = 0;
    for (; i < count && !finishStar; ++i) {
        // The value is compared with the star's index: 0 lights the first star alone, 2 lights the
        // first three.
        if (i <= value) {
            stars[i]->sprite = filledStar;
            PlaySfx("star", "sfx");
        }
        co_await engine::WaitForSeconds(delay);
        if (Stale(id)) co_return;
    }
    // Cut short, `i` is the first star not yet handled; the rest up to `value` light together with
    // a single sound.
    if (i < count && i <= value) {
        PlaySfx("star", "sfx");
        for (int j = i; j < count && j <= value; ++j) stars[j]->sprite = filledStar;
    }
}

// ---------------------------------------------------------------- doubling by video

void NextLevelScreen::LoadVideoAd() {
    if (winCoin == 0) return;
    // Keeps a single loader running, so two of them cannot both set up the toggle.
    if (loadVideoAdCo.IsRunning()) StopRoutine(loadVideoAdCo);
    loadVideoAdCo = StartRoutine(LoadVideoAdCo());
}

// Asks for a video once a frame, without a time limit, until there is one; Hide or another
// LoadVideoAd ends the wait.
engine::Routine NextLevelScreen::LoadVideoAdCo() {
    onOffButton->SetInteractable(false);
    std::shared_ptr<RewardedAd> ad;
    for (;;) {
        Ads* ads = Ads::Instance();
        if (ads) ad = ads->GetRewardedAd();
        if (ad) break;
        co_await engine::WaitForEndOfFrame();
    }
    // Cleared for each new video, so OnVideoClosed judges this one and not an earlier one.
    earned = false;
    rewardedAd = ad;
    onOffButton->SetInteractable(true);
    // Each loaded video adds its own listener; without clearing, one click would call Show several
    // times.
    onOffButton->onClick.Clear();
    // The toggle's own click has already flipped it on: it shows on while the video plays.
    onOffButton->onClick.Add([this](bool) {
        PlaySfx("click", "sfx");
        if (rewardedAd) rewardedAd->Show();
    });
    ad->OnUserEarnedReward().Add([this] { OnVideoReward(); });
    ad->OnAdClosed().Add([this] { engine::Forget(OnVideoClosed()); });
    loadVideoAdCo = {};
}

void NextLevelScreen::OnVideoReward() {
    earned = true;
    onOffButton->SetState(true);
    onOffButton->SetInteractable(false);
    engine::Forget(DoubleCoins());
}

engine::Task<> NextLevelScreen::OnVideoClosed() {
    // Waiting for the end of the frame lets a reward reported just after the closing, in the same
    // frame, still count.
    co_await engine::WaitForEndOfFrame();
    if (earned) co_return;
    onOffButton->SetState(false);
    // The next loaded video is offered, unless the screen has gone meanwhile.
    if (GetGameObject().ActiveInHierarchy() && !choiceMade) LoadVideoAd();
}

engine::Task<> NextLevelScreen::DoubleCoins() {
    const int id = display;
    // Lets the first count finish, as two counts at once would write to the same label.
    while (incCoinTask.IsValid() && !incCoinTask.IsDone()) {
        co_await engine::WaitForNextFrame();
        if (Stale(id)) co_return;
    }
    coinText->color = DOUBLED_COLOR;
    finishIncCoin = false;
    // Doubled before the count starts, so Leave pays the full amount even if it interrupts the
    // count: 20 becomes 40 here while the label still climbs from 20.
    winCoin = 2 * winCoin;
    incCoinTask = CoinTo(winCoin, 1.0f, 0.1f);
    engine::Task<> counting = incCoinTask;
    co_await counting;
}

// ---------------------------------------------------------------- the way out

engine::Task<> NextLevelScreen::Hide() {
    // Stops the wait for a video, so that none is set up on a screen that is going away.
    if (loadVideoAdCo.IsRunning()) StopRoutine(loadVideoAdCo);
    loadVideoAdCo = {};
    if (anim && GetGameObject().ActiveInHierarchy()) {
        engine::Task<bool> fading = anim->PlayReverseAsync();
        co_await fading;
    }
    GetGameObject().SetActive(false);
}

engine::Task<> NextLevelScreen::OnNext() {
    return Leave(false);
}

engine::Task<> NextLevelScreen::OnRetry() {
    return Leave(true);
}

engine::Task<> NextLevelScreen::Leave(bool retry) {
    // Presses while the buttons slide in, and every press after the first, change nothing.
    if (nextButtonAnim->GetState() == vesk::TweenAnimBase::State::RUNNING) co_return;
    if (choiceMade || !GetGameObject().ActiveInHierarchy()) co_return;
    // Set before the first wait, so a second press during the fade returns above and the award is
    // not paid twice.
    choiceMade = true;
    const int id = display;
    PlaySfx("click", "sfx");
    // Lets a running count and the star lighting jump to their final state while the screen fades.
    finishIncCoin = true;
    finishStar = true;

    TweenAnimPosition& leaving = retry ? *retryButtonAnim : *nextButtonAnim;
    AimSlide(leaving, false, retry ? -BUTTON_SLIDE : BUTTON_SLIDE);
    leaving.Play();

    co_await Hide();
    // A doubling earned from here on changes only the screen's own count.
    const int award = winCoin;
    // Only the coins in the air are capped; the whole award is paid below.
    ThrowCoins(std::min(award, MAX_COIN_INSTANTIATE));
    if (award > 0) {
        PlaySfx("coins", "sfx");
        // The two waits make 1.5 seconds, the same as Coin::TOTAL_ANIM_DURATION, so the balance
        // rises after the flight and not before it. An award of 0 skips them.
        co_await engine::WaitForSeconds(1.0);
        PlaySfx("coins", "sfx");
        co_await engine::WaitForSeconds(0.5);
    }
    // A level loaded meanwhile by other means has already taken the board.
    if (Stale(id)) co_return;
    uISortBallGame->AddCoins(award);
    uISortBallGame->NextLevel(retry);
}

void NextLevelScreen::ThrowCoins(int count) {
    if (!coinTemplate) return;
    const engine::GameObject& original = coinTemplate->GetGameObject();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy =
            vesk::Init::Instantiate(original, original.Position(), engine::Quaternion::Identity());
        // A copy of an inactive template would stay inactive and never fly. Once on, each Coin
        // runs its own flight and destroys itself, so no list of copies is kept.
        if (copy) copy->SetActive(true);
    }
}

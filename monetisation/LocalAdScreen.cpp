// Building the banner strip and the video panel, and running the video's countdown.
#include "monetisation/LocalAdScreen.h"

#include <cmath>

#include "engine/gfx/Graphics.h"
#include "engine/gfx/Layers.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RichTextLabel.h"
#include "monetisation/LocalAdSdk.h"
#include "monetisation/LocalBannerView.h"
#include "monetisation/LocalRewardedAd.h"

namespace {

using engine::GameObject;
using engine::ui::LayoutRect;

// Builds the advert display once in Awake, hidden, then switches its parts on and off. The
// provider calls Present to start a video; Update counts it down, reports the reward at zero, and
// CloseVideo ends it. playing_ is the state they share: while it is set a video is on screen and
// another is refused. The banner is polled from the provider each frame, independently of any
// video.
LayoutRect* Element(GameObject* parent, const char* name, engine::Vector2 anchor,
                    engine::Vector2 pivot, engine::Vector2 at, engine::Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLayer(engine::Layers::UI);
    auto* rect = o->AddComponent<LayoutRect>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

engine::ui::Image* Picture(LayoutRect* rect, const char* sheet, const char* sprite) {
    auto* image = rect->GetGameObject().AddComponent<engine::ui::Image>();
    image->sprite = engine::gfx::Graphics::FindSprite(sheet, sprite);
    return image;
}

}  // namespace

void LocalAdScreen::Awake() {
    using namespace engine::ui;
    GetGameObject().SetLayer(engine::Layers::UI);
    GetGameObject().AddComponent<Canvas>()->SetSortingOrder(SORTING_ORDER);

    LayoutRect* banner =
        Element(&GetGameObject(), "House banner", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0}, {180, 28});
    Picture(banner, "panels", "banner_house");
    banner_ = &banner->GetGameObject();
    // Update switches the banner on once the provider's banner reports that it is showing.
    banner_->SetActive(false);

    LayoutRect* video =
        Element(&GetGameObject(), "House video", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    video->Stretch();
    video->GetGameObject().AddComponent<Image>()->color = engine::Color{0.06f, 0.07f, 0.12f, 1.0f};
    video_ = &video->GetGameObject();

    LayoutRect* logo = Element(video_.Get(), "Logo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {96, 96});
    Picture(logo, "panels", "logo")->preserveAspect = true;
    logo_ = &logo->GetGameObject();

    LayoutRect* text =
        Element(video_.Get(), "Countdown", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -14}, {120, 16});
    auto* label = text->GetGameObject().AddComponent<RichTextLabel>();
    label->fontSize = 9.0f;
    label->horizontalAlignment = HorizontalAlignment::Center;
    label->verticalAlignment = VerticalAlignment::Middle;
    countdown_ = text->GetGameObject().AddComponent<TRComponent>();

    LayoutRect* close =
        Element(video_.Get(), "Close", {1.0f, 1.0f}, {1.0f, 1.0f}, {-6, -6}, {22, 22});
    Picture(close, "panels", "button_round_red");
    LayoutRect* cross =
        Element(&close->GetGameObject(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 16});
    Picture(cross, "ui", "icon_close")->raycastTarget =
        false;  // the press belongs to the button below
    closeButton_ = close->GetGameObject().AddComponent<Button>();
    // The button sits below this component's own object, and the handler shares CloseVideo with
    // outside callers.
    closeButton_->onClick.Add([this] { CloseVideo(); });
    video_->SetActive(false);
}

void LocalAdScreen::Attach(const std::shared_ptr<LocalAdSdk>& sdk) {
    // Held weakly, so the screen does not keep the provider alive; Update and OnDestroy both cope
    // with its being gone.
    sdk_ = sdk;
    // The handle is tested before use, so a request arriving after this component is gone gets
    // false, meaning the video was not shown.
    sdk->SetPresenter(
        [self = engine::Handle<LocalAdScreen>(this)](const std::shared_ptr<LocalRewardedAd>& ad) {
            return self && self->Present(ad);
        });
}

void LocalAdScreen::OnDestroy() {
    // The presenter is cleared before the video is closed, so a video requested as a result of the
    // close is not offered to a screen that is going away.
    if (const auto sdk = sdk_.lock()) sdk->SetPresenter(nullptr);
    if (playing_)
        playing_->Close();  // a video cut off by the scene going is closed, unrewarded if early
}

bool LocalAdScreen::Present(const std::shared_ptr<LocalRewardedAd>& ad) {
    // One video at a time: a second request gets false and leaves the running one untouched. The
    // same answer is given while the panel does not exist.
    if (playing_ || !video_) return false;
    playing_ = ad;
    remaining_ = ad->VideoLength();
    // No running countdown shows -1, so the first ShowCountdown writes its text even if the last
    // video stopped on the same second.
    shownSeconds_ = -1;
    video_->SetActive(true);
    ShowCountdown();
    return true;
}

void LocalAdScreen::CloseVideo() {
    // Makes a repeated close harmless. playing_ stays set until Close returns, so a Present made
    // during that call is refused.
    if (!playing_) return;
    playing_->Close();
    playing_.reset();
    video_->SetActive(false);
}

void LocalAdScreen::ShowCountdown() {
    if (remaining_ <= 0) {
        countdown_->SetText("Recompensa ganha!", std::nullopt);
        return;
    }
    // Rounded up, so 4.2 s left reads 5 and the last second reads 1 until the time is out.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    // The text is set only when the whole second changes: 4.2 and 4.1 both give 5, so the second
    // call stops here.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    countdown_->SetText("Recompensa em {0}", std::vector<TRValue>{std::int64_t{seconds}});
}

void LocalAdScreen::Update() {
    // Locked for the whole update, so the provider cannot be destroyed between fetching its banner
    // and finishing the frame.
    const auto sdk = sdk_.lock();
    const auto banner = sdk ? sdk->Banner() : nullptr;
    banner_->SetActive(banner && banner->IsShowing());
    if (!playing_) return;

    // Remembered before subtracting so the reward is reported once, in the frame that crosses
    // zero. With 0.01 s left and a 0.02 s frame, remaining_ falls to -0.01, is set to 0 and the
    // reward is earned; later frames start with wasRunning false.
    const bool wasRunning = remaining_ > 0;
    remaining_ -= engine::Time::Get().UnscaledDeltaTime();
    // The "video": the house logo breathing while the countdown runs.
    const float pulse = 1.0f + 0.06f * std::sin(static_cast<float>(remaining_) * 4.0f);
    // The scale stays between 0.94 and 1.06.
    logo_->SetLocalScale({pulse, pulse, 1.0f});
    if (wasRunning && remaining_ <= 0) {
        remaining_ = 0;
        playing_->EarnReward();
    }
    ShowCountdown();
}

bool LocalAdScreen::IsBannerShown() const {
    // The handle is empty until Awake has built the banner, and that counts as not shown.
    return banner_ && banner_->ActiveSelf();
}

bool LocalAdScreen::IsVideoShown() const {
    return video_ && video_->ActiveSelf();
}

// The notice's strip, its translated text and the routine that takes it away again.
#include "monetisation/ShareNotice.h"

#include "engine/gfx/Graphics.h"
#include "engine/gfx/Layers.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RichTextLabel.h"

// Builds a strip with a translated label under its own canvas and leaves it switched off until
// Show() is called. Show() switches it on, sets the text and starts HideCo(), which switches it
// off after SHOW_SECONDS. Before Awake() has built the strip, Show() does nothing and IsShown() is
// false.
void ShareNotice::Awake() {
    using namespace engine::ui;
    GetGameObject().SetLayer(engine::Layers::UI);
    auto* canvas = GetGameObject().AddComponent<Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);

    engine::GameObject* strip = engine::GameObject::Create("Share notice", &GetGameObject());
    strip->SetLayer(engine::Layers::UI);
    auto* rect = strip->AddComponent<LayoutRect>();
    // Anchor and pivot both sit at the top centre, so the offset of -30 puts the strip's upper
    // edge 30 units below the canvas top and its lower edge at 52.
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0.0f, -30.0f};
    rect->sizeDelta = {150.0f, 22.0f};
    strip->AddComponent<Image>()->sprite = engine::gfx::Graphics::FindSprite("panels", "notice");

    engine::GameObject* textObject = engine::GameObject::Create("Text", strip);
    textObject->SetLayer(engine::Layers::UI);
    auto* textRect = textObject->AddComponent<LayoutRect>();
    textRect->Stretch();
    // Relative to the stretched parent: the label is 150 - 8 = 142 units wide and keeps the full
    // height of 22.
    textRect->sizeDelta = {-8.0f, 0.0f};
    auto* label = textObject->AddComponent<RichTextLabel>();
    label->fontSize = 7.0f;
    label->horizontalAlignment = HorizontalAlignment::Center;
    label->verticalAlignment = VerticalAlignment::Middle;
    text_ = textObject->AddComponent<TRComponent>();

    strip_ = strip;
    strip->SetActive(false);
}

void ShareNotice::Show() {
    if (!strip_) return;
    strip_->SetActive(true);
    text_->SetText("Convite copiado para a área de transferência!", std::nullopt);
    // Without this the earlier countdown would cut the new showing short: a second Show() after 2
    // seconds would vanish at 2.5 instead of 4.5.
    StopRoutine(hide_);
    hide_ = StartRoutine(HideCo());
}

bool ShareNotice::IsShown() const {
    return strip_ && strip_->ActiveSelf();
}

engine::Routine ShareNotice::HideCo() {
    co_await engine::WaitForSecondsRealtime(SHOW_SECONDS);
    strip_->SetActive(false);
}

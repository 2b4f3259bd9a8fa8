// Builds the showcase: balls and a tube in the world, a message panel with pages and buttons.
#include "app/game/Showcase.h"

#include <string>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/WorldTextLabel.h"
#include "pixel/Camera2D.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Mixes a quoted colour name, a hex colour, an unquoted colour name and an inline sprite, so one
// label exercises each of these tag forms.
constexpr const char* kMessage =
    "Bem-vindo! As bolas com <color=\"purple\">cores iguais</color> vão no <color=#e03030>mesmo "
    "tubo</color>. "
    "Cada ajuda custa 10<sprite=\"font_icos\" name=\"coin\"> e cada nível vencido rende moedas. "
    "Toque em <color=yellow>Próxima</color> para ver a página seguinte.";

// Both anchors get the same point, which pins the element to one spot of its parent at a size of
// its own. Text calls Stretch on the result when it wants the parent's box instead.
LayoutRect* Element(GameObject* parent, const char* name, Vector2 anchor, Vector2 at,
                    Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rect = o->AddComponent<LayoutRect>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

// The zero size passed to Element is only a start: Stretch then ties the label to its parent, so
// callers choose the text's area by sizing the parent.
RichTextLabel* Text(GameObject* parent, const std::string& text, float size,
                    HorizontalAlignment align) {
    auto* rect = Element(parent, "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->Stretch();
    auto* label = rect->GetGameObject().AddComponent<RichTextLabel>();
    label->fontSize = size;
    label->horizontalAlignment = align;
    label->verticalAlignment = VerticalAlignment::Middle;
    label->SetText(text);
    return label;
}

// The caption also names the object. The click sound is already wired when the button is returned,
// so callers add only their own action to onClick.
Button* MakeButton(GameObject* parent, const char* caption, Vector2 at, const char* sprite,
                   AudioSource* sound) {
    auto* rect = Element(parent, caption, {0.5f, 0.0f}, at, {72, 24});
    auto* image = rect->GetGameObject().AddComponent<Image>();
    image->sprite = gfx::Graphics::FindSprite("panels", sprite);
    auto* button = rect->GetGameObject().AddComponent<Button>();
    // Holds a bare pointer: the audio source, which sits on the camera object, has to live as long
    // as the button can be clicked.
    button->onClick.Add([sound] { sound->Play(); });
    Text(&rect->GetGameObject(), caption, 9, HorizontalAlignment::Center);
    return button;
}

}  // namespace

// The scene argument is unnamed because each object is made through GameObject::Create, without
// it. The camera comes first since it carries the audio source that the buttons capture further
// down.
void Showcase::Build(Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor({0.16f, 0.18f, 0.26f, 1});
    cameraObject->AddComponent<Vantor::Camera2D>();
    auto* sound = cameraObject->AddComponent<AudioSource>();
    sound->clip = sound::Audio::LoadClip("Sfx/click");

    GameObject* tube = GameObject::Create("Tube");
    tube->SetPosition({0.0f, 3.5f, 0.0f});
    tube->AddComponent<SpriteRenderer>()->SetSprite(gfx::Graphics::FindSprite("tube", "tube"));
    // Six balls 1.25 apart, centred on x = 0: the first is at -3.125 and the last at -3.125 + 1.25
    // * 5 = 3.125. The index also picks the sprite, ball_0 to ball_5.
    for (int i = 0; i < 6; ++i) {
        GameObject* ball = GameObject::Create("Ball", nullptr);
        ball->SetPosition({-3.125f + 1.25f * static_cast<float>(i), 7.5f, 0.0f});
        auto* r = ball->AddComponent<SpriteRenderer>();
        r->SetSprite(gfx::Graphics::FindSprite("balls", "ball_" + std::to_string(i)));
        r->SetSortingOrder(1);
    }

    GameObject* sign = GameObject::Create("Sign");
    sign->SetPosition({0.0f, 6.5f, 0.0f});
    auto* signText = sign->AddComponent<WorldTextLabel>();
    signText->size = {160, 12};
    signText->fontSize = 8;
    signText->horizontalAlignment = HorizontalAlignment::Center;
    signText->verticalAlignment = VerticalAlignment::Middle;
    signText->SetText("quatro bolas por <color=yellow>tubo</color>");

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->SetLayer(Layers::UI);
    canvasObject->AddComponent<Canvas>();
    auto* panel = Element(canvasObject, "Panel", {0.5f, 0.0f}, {0, 110}, {164, 100});
    panel->GetGameObject().AddComponent<Image>()->sprite =
        gfx::Graphics::FindSprite("panels", "panel");
    auto* textBox = Element(&panel->GetGameObject(), "Message", {0.5f, 0.5f}, {0, 0}, {148, 84});
    auto* message = textBox->GetGameObject().AddComponent<RichTextLabel>();
    message->fontSize = 10;
    message->overflow = TextOverflow::Page;
    message->SetText(kMessage);
    auto* page = Element(canvasObject, "Page", {0.5f, 0.0f}, {0, 48}, {120, 12});
    // Starts empty; showPage writes the real text once the message has been laid out.
    RichTextLabel* pageText = Text(&page->GetGameObject(), "", 8, HorizontalAlignment::Center);

    // Page counts and character ranges come from the laid-out text, hence the forced update before
    // reading them. pageToDisplay counts from 1 but the character index calls take a page from 0,
    // so page 1 asks for index 0. The pointers are captured by value, as the click handler keeps a
    // copy of this lambda after Build returns.
    const auto showPage = [message, pageText] {
        message->ForceMeshUpdate();
        pageText->SetText(
            "Página " + std::to_string(message->pageToDisplay) + "/" +
            std::to_string(message->PageCount()) + "  (" +
            std::to_string(message->PageFirstCharacterIndex(message->pageToDisplay - 1)) + "–" +
            std::to_string(message->PageLastCharacterIndex(message->pageToDisplay - 1)) + ")");
    };
    showPage();
    MakeButton(canvasObject, "Próxima", {44, 24}, "button_wide_green", sound)
        ->onClick.Add([message, showPage] {
            message->ForceMeshUpdate();
            // Steps forward and wraps round: with 3 pages, 1 gives 2, 2 gives 3, and 3 % 3 + 1
            // gives 1 again. The page count is the divisor, so it must not be zero.
            message->pageToDisplay = message->pageToDisplay % message->PageCount() + 1;
            showPage();
        });
    Button* tint = MakeButton(canvasObject, "Cor", {-44, 24}, "button_wide", sound);
    auto* tintImage = tint->GetGameObject().GetComponent<Image>();
    // The image's own colour is the toggle's state: exactly white turns orange, and anything else
    // goes back to white.
    tint->onClick.Add([tintImage] {
        tintImage->color =
            tintImage->color == Color::White() ? Color{1.0f, 0.6f, 0.3f, 1.0f} : Color::White();
    });
    // Anchored to the top right corner, so both offsets are negative to bring it inside the
    // canvas; the elements anchored at the bottom use positive heights.
    auto* price = Element(canvasObject, "Price", {1.0f, 1.0f}, {-34, -14}, {60, 14});
    Text(&price->GetGameObject(), " 250<sprite=\"font_icos\" name=\"coin\">", 10,
         HorizontalAlignment::Right);
}

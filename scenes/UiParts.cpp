// The interface element builders shared by the screens' scene builders.
#include "scenes/UiParts.h"

#include "engine/gfx/Graphics.h"
#include "engine/gfx/Layers.h"
#include "engine/ui/Canvas.h"
#include "tween/TweenAnimPosition.h"

namespace UiParts {

namespace {

// Builds interface elements in layers, each function extending the result of a simpler one.
// Element makes the plain rectangle; Anchored and Filling change how it hangs in its parent, and
// the pictures, labels and buttons add their components on top. Switch is the largest assembly: a
// button, a knob above it, a tween for the knob and the toggle that holds them together. The
// functions keep no state, and what they return belongs to an object already attached to its
// parent.
constexpr float KNOB_SECONDS = 0.15f;
// The knob's centre from the switch's centre when off; on is the mirror place.
constexpr float KNOB_OFFSET = 7.0f;

}  // namespace

// Anchors and pivot stay at the rectangle's defaults; the functions that need others overwrite
// them on the returned rectangle.
engine::ui::LayoutRect* Element(engine::GameObject* parent, const std::string& name,
                                engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    auto* rect = o->AddComponent<engine::ui::LayoutRect>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

engine::ui::LayoutRect* Anchored(engine::GameObject* parent, const std::string& name,
                                 engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 at,
                                 engine::Vector2 size) {
    auto* rect = Element(parent, name, at, size);
    // With anchor and pivot both {0, 1} and `at` {4, -4}, the element's top-left corner sits 4
    // units right of and 4 below the parent's top-left corner.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    return rect;
}

engine::GameObject* CanvasRoot(const std::string& name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetLayer(engine::Layers::UI);
    root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(sortingOrder);
    return root;
}

engine::ui::LayoutRect* Filling(engine::GameObject* parent, const std::string& name) {
    // The empty position and size mean no offset and no difference from the parent once Stretch
    // has spread the anchors.
    auto* rect = Element(parent, name, {}, {});
    rect->Stretch();
    return rect;
}

engine::ui::Image* Picture(engine::GameObject* parent, const std::string& name,
                           const std::string& sheet, const std::string& sprite,
                           engine::Vector2 at) {
    auto picture = engine::gfx::Graphics::FindSprite(sheet, sprite);
    // The size must be taken before the sprite is moved into the image. A missing sprite gives a
    // 16 by 16 element instead of a null access.
    const engine::Vector2 size = picture ? engine::Vector2(static_cast<float>(picture->rect.width),
                                                           static_cast<float>(picture->rect.height))
                                         : engine::Vector2(16.0f, 16.0f);
    auto* image =
        Element(parent, name, at, size)->GetGameObject().AddComponent<engine::ui::Image>();
    image->sprite = std::move(picture);
    return image;
}

engine::ui::Image* PictureAt(engine::GameObject* parent, const std::string& name,
                             const std::string& sheet, const std::string& sprite,
                             engine::Vector2 anchor, engine::Vector2 at) {
    engine::ui::Image* image = Picture(parent, name, sheet, sprite, at);
    auto* rect = image->GetComponent<engine::ui::LayoutRect>();
    // Only the anchors change; the pivot stays as Picture left it, so `at` still leads to the
    // picture's centre.
    rect->anchorMin = rect->anchorMax = anchor;
    return image;
}

engine::ui::RichTextLabel* Text(engine::GameObject* parent, const std::string& text, float size,
                                engine::Color color) {
    auto* label =
        Filling(parent, "Text")->GetGameObject().AddComponent<engine::ui::RichTextLabel>();
    label->fontSize = size;
    label->color = color;
    label->horizontalAlignment = engine::ui::HorizontalAlignment::Center;
    label->verticalAlignment = engine::ui::VerticalAlignment::Middle;
    label->wrap = false;
    // A label only shows; the element under it takes the press.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

engine::ui::Image* IconAt(engine::GameObject* parent, const std::string& name,
                          const std::string& sheet, const std::string& sprite,
                          engine::Vector2 anchor, engine::Vector2 at) {
    engine::ui::Image* image = PictureAt(parent, name, sheet, sprite, anchor, at);
    image->raycastTarget = false;
    return image;
}

// Builds the centred label first and then changes only what differs, so font, colour, wrapping and
// pointer behaviour stay the same for both overloads.
engine::ui::RichTextLabel* Text(engine::GameObject* parent, const std::string& text, float size,
                                engine::Color color, engine::ui::HorizontalAlignment align,
                                float inset) {
    engine::ui::RichTextLabel* label = Text(parent, text, size, color);
    label->horizontalAlignment = align;
    // The rectangle already fills the parent, so the width here is a difference: an inset of 6
    // gives -12, 6 units off each side, and the height stays the parent's.
    label->GetComponent<engine::ui::LayoutRect>()->sizeDelta = {-2 * inset, 0};
    return label;
}

engine::ui::Button* ButtonOn(engine::GameObject* parent, const std::string& name,
                             const std::string& sprite, engine::Vector2 at) {
    // The image keeps its default pointer setting, unlike in IconAt, because the button is pressed
    // through it.
    engine::ui::Image* image = Picture(parent, name, "panels", sprite, at);
    return image->GetGameObject().AddComponent<engine::ui::Button>();
}

engine::ui::Button* ButtonAt(engine::GameObject* parent, const std::string& name,
                             const std::string& sheet, const std::string& sprite,
                             engine::Vector2 anchor, engine::Vector2 at) {
    engine::ui::Image* image = PictureAt(parent, name, sheet, sprite, anchor, at);
    return image->GetGameObject().AddComponent<engine::ui::Button>();
}

OnOffButton* Switch(engine::GameObject* parent, const std::string& name, engine::Vector2 at) {
    engine::ui::Button* button = ButtonOn(parent, name, "switch_off", at);
    // The knob is a child of the switch, so its position counts from the switch's centre; -7 is
    // the off end, matching the "switch_off" picture beneath.
    engine::ui::Image* knob =
        Picture(&button->GetGameObject(), "Knob", "panels", "switch_knob", {-KNOB_OFFSET, 0});
    knob->raycastTarget = false;  // the press belongs to the switch under it
    auto* pad = knob->GetGameObject().AddComponent<TweenAnimPosition>();
    // The knob must rest at the off end until the toggle is used, so the tween may not start by
    // itself.
    pad->autoPlay = false;
    pad->duration = KNOB_SECONDS;
    // The on end, 14 units from the start at -7, covered in KNOB_SECONDS.
    pad->to = engine::Vector3(KNOB_OFFSET, 0, 0);
    auto* toggle = button->GetGameObject().AddComponent<OnOffButton>();
    // Both faces are handed over, the off one too, although the button already shows it, so that
    // the toggle can change back.
    toggle->offSprite = engine::gfx::Graphics::FindSprite("panels", "switch_off");
    toggle->onSprite = engine::gfx::Graphics::FindSprite("panels", "switch_on");
    toggle->pad = pad;
    return toggle;
}

}  // namespace UiParts

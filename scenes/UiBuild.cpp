// The interface element builders shared by the scene builders.
#include "scenes/UiBuild.h"

#include "engine/gfx/Graphics.h"
#include "engine/gfx/Layers.h"
#include "engine/ui/Canvas.h"

// Builds interface objects in code: each function creates a game object on the UI layer, adds its
// components and returns the part a caller is likely to adjust next. Picture and Text both get
// their rectangle from Element, and Button goes through Picture, so layer, anchor and pivot are
// set in one place. Canvas stands apart: it makes a root without a parent. Nothing is kept between
// calls.
engine::GameObject* UiBuild::Canvas(const std::string& name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetLayer(engine::Layers::UI);
    root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(sortingOrder);
    return root;
}

engine::ui::LayoutRect* UiBuild::Element(engine::GameObject* parent, const std::string& name,
                                         engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 at,
                                         engine::Vector2 size) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->SetLayer(engine::Layers::UI);
    auto* rect = o->AddComponent<engine::ui::LayoutRect>();
    // Both anchors on one point keep the element from stretching with its parent, so sizeDelta
    // below is its real size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

engine::ui::Image* UiBuild::Picture(engine::GameObject* parent, const std::string& name, std::string_view sheet,
                                    std::string_view sprite, engine::Vector2 anchor, engine::Vector2 at) {
    auto picture = engine::gfx::Graphics::FindSprite(sheet, sprite);
    // A sprite that is not found still gives a 16 by 16 element, so callers get an image back
    // either way. The size is read here because the move into the image below empties this
    // pointer.
    const engine::Vector2 size = picture ? engine::Vector2{static_cast<float>(picture->rect.width),
                                                           static_cast<float>(picture->rect.height)}
                                         : engine::Vector2{16, 16};
    auto* rect = Element(parent, name, anchor, {0.5f, 0.5f}, at, size);
    auto* image = rect->GetGameObject().AddComponent<engine::ui::Image>();
    image->sprite = std::move(picture);
    image->raycastTarget = false;
    return image;
}

engine::ui::RichTextLabel* UiBuild::Text(engine::GameObject* parent, const std::string& name,
                                         const std::string& text, float fontSize,
                                         engine::ui::HorizontalAlignment align, engine::Color color, float inset) {
    auto* rect = Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->Stretch();
    // Set after Stretch, since on a stretched rectangle the size is a difference from the
    // parent's: an inset of 4 gives -8, which the centred pivot splits into 4 pixels on each side.
    rect->sizeDelta = {-2 * inset, 0};
    auto* label = rect->GetGameObject().AddComponent<engine::ui::RichTextLabel>();
    label->fontSize = fontSize;
    label->horizontalAlignment = align;
    label->verticalAlignment = engine::ui::VerticalAlignment::Middle;
    label->wrap = false;
    label->color = color;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

engine::ui::Button* UiBuild::Button(engine::GameObject* parent, const std::string& name, std::string_view sheet,
                                    std::string_view sprite, engine::Vector2 anchor, engine::Vector2 at) {
    engine::ui::Image* image = Picture(parent, name, sheet, sprite, anchor, at);
    // Picture has just turned the pointer off; without this line the button would get no presses.
    image->raycastTarget = true;
    return image->GetGameObject().AddComponent<engine::ui::Button>();
}

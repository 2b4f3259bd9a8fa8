// Reads and writes the tint of a sprite or an interface graphic.
#include "tween/TintTarget.h"

#include "engine/gfx/SpriteRenderer.h"

TintTarget::TintTarget(engine::GameObject& go)
    : myRenderer(go.GetComponent<engine::Renderer>())
{
    uiGraphic = go.GetComponent<engine::ui::Graphic>();
    uiGraphicOwner = dynamic_cast<engine::Component*>(uiGraphic);
}

engine::Color TintTarget::GetColor() const
{
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(myRenderer.Get())) {
        return sprite->GetColor();
    }
    if (uiGraphicOwner) {
        return uiGraphic->color;
    }
    return engine::Color::White();
}

void TintTarget::SetColor(const engine::Color& color) const
{
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(myRenderer.Get())) {
        sprite->SetColor(color);
    } else if (uiGraphicOwner) {
        uiGraphic->color = color;
    }
}

// Reads and writes the tint of a sprite, an interface graphic or another renderer's material.
#include "tween/TintTarget.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"

// Looks up the renderer and the graphic once, then reads and writes through them in the same order
// of preference. With a plain renderer the two paths differ: reads come from the shared material,
// so they do not return a colour written to the property block.
TintTarget::TintTarget(engine::GameObject& go) : myRenderer(go.GetComponent<engine::Renderer>()) {
    uiGraphic = go.GetComponent<engine::ui::Graphic>();
    // The graphic is held as a raw pointer, so its component side goes into a handle that is
    // tested before each use.
    uiGraphicOwner = dynamic_cast<engine::Component*>(uiGraphic);
}

engine::Color TintTarget::GetColor() const {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(myRenderer.Get())) {
        return sprite->GetColor();
    }
    if (uiGraphicOwner) {
        return uiGraphic->color;
    }
    if (const engine::Renderer* renderer = myRenderer.Get()) {
        return renderer->SharedMaterial()->GetColor(engine::Material::COLOR);
    }
    return engine::Color::White();
}

void TintTarget::SetColor(const engine::Color& color) {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(myRenderer.Get())) {
        sprite->SetColor(color);
    } else if (uiGraphicOwner) {
        uiGraphic->color = color;
    } else if (engine::Renderer* renderer = myRenderer.Get()) {
        if (!mpb) {
            mpb.emplace();
        }
        mpb->SetColor(engine::Material::COLOR, color);
        renderer->SetPropertyBlock(*mpb);
    }
}

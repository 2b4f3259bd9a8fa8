// Mapping the world label's box through its object and the camera onto the target.
#include "engine/ui/WorldTextLabel.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/ui/WorldTextRenderer.h"

namespace engine::ui {

void WorldTextLabel::SetSortingOrder(int order) {
    sortingOrder_ = order;
    if (WorldTextRenderer* r = renderer_.Get()) {
        r->SetSortingOrder(order);
    }
}

void WorldTextLabel::Awake() {
    auto* r = GetGameObject().AddComponent<WorldTextRenderer>();
    r->label = this;
    r->SetSortingOrder(sortingOrder_);
    renderer_ = r;
}

void WorldTextLabel::OnDestroy() {
    if (WorldTextRenderer* r = renderer_.Get()) {
        Objects::Destroy(r);
    }
}

gfx::RectF WorldTextLabel::Box() const {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::optional<gfx::RectF> WorldTextLabel::LayoutBox() const {
    return Box();
}

void WorldTextLabel::DrawInWorld(const RenderView& view, const Color& rendererTint) {
    const GameObject& o = GetGameObject();
    // The box's frame (world pixels, y up) to target pixels: an affine map, read off the images
    // of the origin and the two unit steps.
    const auto toTarget = [&](float x, float y) {
        return view.WorldToPixel(
            o.TransformPoint({x / PIXELS_PER_UNIT, y / PIXELS_PER_UNIT, 0.0f}));
    };
    const Vector2 origin = toTarget(0.0f, 0.0f);
    const Vector2 stepX = toTarget(1.0f, 0.0f) - origin;
    const Vector2 stepY = toTarget(0.0f, 1.0f) - origin;
    UiDrawContext ctx;
    ctx.backend = view.backend;
    ctx.toPixels = {stepX.x, stepX.y, stepY.x, stepY.y, origin.x, origin.y};
    ctx.rect = Box();
    ctx.pixelsPerUnit = stepY.Length();
    // The renderer's tint multiplies every glyph and inline sprite as a button's transition
    // colour does, so it rides on that colour for this one draw.
    const Color transition = tint;
    tint = transition * rendererTint;
    DrawUi(ctx);
    tint = transition;
}

}  // namespace engine::ui

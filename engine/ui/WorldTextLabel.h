// A rich-text label drawn in the world, on a scene object, by the cameras that see its layer.
#pragma once

#include "engine/gfx/RenderView.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Handle.h"
#include "engine/ui/TextBlockLabel.h"

namespace engine::ui {

class WorldTextRenderer;

// Sizes (font size, box) are world pixels, 1/16 of a world unit like the sprites' pixels, so
// text and sprites line up; the object's scale and z rotation turn the box about its pivot. The
// label adds a WorldTextRenderer to its object when it wakes, which draws it with the world
// renderers by sorting order. Not meant to sit under a canvas (interface labels do that).
class WorldTextLabel final : public TextBlockLabel {
public:
    static constexpr float PIXELS_PER_UNIT = 16.0f;

    WorldTextLabel() : TextBlockLabel(true) {}

    Vector2 size{100.0f, 20.0f};
    Vector2 pivot{0.5f, 0.5f};  // fraction of the box from its bottom-left corner, at the object

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Draws the label through the camera's view (its renderer calls this), times a tint.
    void DrawInWorld(const RenderView& view, const Color& rendererTint);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::optional<gfx::RectF> LayoutBox() const override;

private:
    gfx::RectF Box() const;

    int sortingOrder_ = 0;
    Handle<WorldTextRenderer> renderer_;
};

}  // namespace engine::ui

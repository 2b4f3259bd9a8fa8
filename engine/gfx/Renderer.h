// Base of everything a camera draws: sprites, world text, interface canvases.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/RenderView.h"
#include "engine/loop/Roster.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace engine {

// Drawn by every camera whose layer mask holds the object's layer, while enabled on an active
// object. Cameras draw world renderers by sorting order (higher in front), then canvases.
class Renderer : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Canvases draw over the world renderers of the same camera.
    virtual bool IsOverlay() const { return false; }
    virtual void Draw(const RenderView& view) = 0;

    // Shared with every renderer given the same material; each renderer starts with a white
    // one of its own. Never null: setting null gives a fresh white material.
    const std::shared_ptr<Material>& SharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer keeps a copy of the block; its properties win over the material's.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    const MaterialPropertyBlock& GetPropertyBlock() const { return propertyBlock_; }
    // "_Color" as drawn: the block's when it sets one, else the material's. Renderers that
    // keep a colour of their own (sprites) ignore it.
    Color EffectiveColor() const;

    // The live renderers, in creation order (main thread only).
    static const std::vector<Renderer*>& All();

protected:
    Renderer();

private:
    int sortingOrder_ = 0;
    std::shared_ptr<Material> sharedMaterial_;
    MaterialPropertyBlock propertyBlock_;
    Registration<Roster<Renderer>> listed_;
};

}  // namespace engine

// Base of everything a camera draws: sprites, world text, interface canvases.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/gfx/RenderView.h"

namespace engine {

// Drawn by every camera whose layer mask holds the object's layer, while enabled on an active
// object. Cameras draw world renderers by sorting order (higher in front), then canvases.
class Renderer : public Component {
public:
    ~Renderer() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Canvases draw over the world renderers of the same camera.
    virtual bool IsOverlay() const { return false; }
    virtual void Draw(const RenderView& view) = 0;

    // The live renderers, in creation order (main thread only).
    static const std::vector<Renderer*>& All();

protected:
    Renderer();

private:
    int sortingOrder_ = 0;
};

}  // namespace engine

// The registry of live renderers that cameras walk, and the colour their material gives them.
#include "engine/gfx/Renderer.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace engine {
namespace {
struct RendererRegistry {
    Roster<Renderer> all;
};

Roster<Renderer>& Registry() {
    return Engine::Current().Local<RendererRegistry>().all;
}
}  // namespace

Renderer::Renderer()
    : sharedMaterial_(std::make_shared<Material>()), listed_(Registry().Add(this)) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = material ? std::move(material) : std::make_shared<Material>();
}

Color Renderer::EffectiveColor() const {
    return propertyBlock_.GetColor(Material::COLOR)
        .value_or(sharedMaterial_->GetColor(Material::COLOR));
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry().Members();
}

}  // namespace engine

// The registry of live renderers that cameras walk, and the colour their material gives them.
#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
}  // namespace

Renderer::Renderer() : sharedMaterial_(std::make_shared<Material>()) { Registry().push_back(this); }

Renderer::~Renderer() { std::erase(Registry(), this); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = material ? std::move(material) : std::make_shared<Material>();
}

Color Renderer::EffectiveColor() const {
    return propertyBlock_.GetColor(Material::COLOR)
        .value_or(sharedMaterial_->GetColor(Material::COLOR));
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

}  // namespace engine

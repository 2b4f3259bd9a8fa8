// The registry of live renderers that cameras walk, and the colour their material gives them.
#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/loop/Engine.h"

namespace engine {
namespace {
struct RendererRegistry {
    std::vector<Renderer*> all;
};

std::vector<Renderer*>& Registry() {
    return Engine::Current().Local<RendererRegistry>().all;
}
}  // namespace

Renderer::Renderer() : sharedMaterial_(std::make_shared<Material>()) {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    if (Engine::Exists())
        std::erase(Registry(), this);  // a registry gone with its engine holds nothing
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = material ? std::move(material) : std::make_shared<Material>();
}

Color Renderer::EffectiveColor() const {
    return propertyBlock_.GetColor(Material::COLOR)
        .value_or(sharedMaterial_->GetColor(Material::COLOR));
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

}  // namespace engine

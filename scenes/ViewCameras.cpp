// The view's camera and the bars' camera, shared by the loading scene and the main scene.
#include "scenes/ViewCameras.h"

#include "engine/objects/GameObject.h"
#include "pixel/Camera2D.h"
#include "scenes/SceneColors.h"

namespace {

constexpr int BARS_DEPTH = -1;

}  // namespace

engine::Camera* ViewCameras::View(const char* name, engine::LayerMask mask) {
    engine::GameObject* view = engine::GameObject::Create(name);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->SetCullingMask(mask);
    camera->SetBackgroundColor(SceneColors::BACKDROP);
    view->AddComponent<Vantor::Camera2D>();
    return camera;
}

engine::Camera* ViewCameras::Bars() {
    auto* bars = engine::GameObject::Create("Bars Camera")->AddComponent<engine::Camera>();
    bars->SetCullingMask(engine::Layers::NOTHING);
    bars->SetBackgroundColor(SceneColors::BARS);
    bars->SetDepth(BARS_DEPTH);
    return bars;
}

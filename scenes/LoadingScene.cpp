// Builds the loading scene: the portrait view, a centred progress label and the scene loader.
#include "scenes/LoadingScene.h"

#include "engine/gfx/Layers.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "scenes/ViewCameras.h"
#include "util/SceneLoader.h"

// Registers the loading scene's builder under its name, which has to happen before the scene is
// requested; the builder then sets up the cameras, a progress label and the loader that is given
// that label.
void LoadingScene::Register() {
    engine::SceneManager::Get().Register(NAME, Build);
}

void LoadingScene::Build(engine::Scene& /*scene*/) {
    ViewCameras::View("Main Camera");
    ViewCameras::Bars();

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->SetLayer(engine::Layers::UI);
    canvas->AddComponent<engine::ui::Canvas>();

    engine::GameObject* progress = engine::GameObject::Create("Progress", canvas);
    auto* rect = progress->AddComponent<engine::ui::LayoutRect>();
    rect->sizeDelta = {120, 24};
    auto* label = progress->AddComponent<engine::ui::Label>();
    label->fontSize = 12;
    // Centring on both axes keeps the text in the middle of its 120 by 24 box as its length
    // changes.
    label->horizontalAlignment = engine::ui::HorizontalAlignment::Center;
    label->verticalAlignment = engine::ui::VerticalAlignment::Middle;

    engine::GameObject* loader = engine::GameObject::Create("Loader");
    // The loader takes the label as a constructor argument, so the label must exist first.
    loader->AddComponent<SceneLoader>(label);
}

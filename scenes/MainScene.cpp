// Builds the main scene's objects: view, backdrop, board templates, the game controller and the
// screens around it.
#include "scenes/MainScene.h"

#include "core/StartupTrace.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneManager.h"
#include "engine/ui/PointerRouter.h"
#include "monetisation/Ads.h"
#include "play/SoundSwitch.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"
#include "scenes/BoardTemplates.h"
#include "scenes/CompleteScreenBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/LevelSelectBuilder.h"
#include "scenes/MenusBuilder.h"
#include "scenes/PetBuilder.h"
#include "scenes/ScreenOpening.h"
#include "scenes/ShopsBuilder.h"
#include "scenes/ViewCameras.h"

namespace {

constexpr int BACKDROP_ORDER = -10;
// Over the view: the front layer.
constexpr int FRONT_DEPTH = 1;

}  // namespace

void MainScene::Register(Options options) {
    engine::SceneManager::Get().Register(
        NAME, [options](engine::Scene& scene) { Build(scene, options); });
}

void MainScene::Build(engine::Scene& /*scene*/, const Options& options) {
    StartupTrace::Step("main scene: build begins");
    // The main camera comes first: it is the scene's camera for whoever looks one up.
    const engine::LayerMask front = engine::Layers::Mask(FRONT_LAYER);
    ViewCameras::View("Main Camera", engine::Layers::EVERYTHING & ~front);
    ViewCameras::Bars();
    engine::Camera* over = ViewCameras::View("Front Camera", front);
    over->SetClearFlags(engine::Camera::ClearFlags::Nothing);
    over->SetDepth(FRONT_DEPTH);

    // Taps reach the tubes through the pointer router, also before any interface is shown.
    engine::ui::PointerRouter::EnsureExists();

    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop");
    auto* picture = backdrop->AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(engine::gfx::Graphics::FindSprite("backdrop", "backdrop"));
    picture->SetSortingOrder(BACKDROP_ORDER);

    engine::GameObject* templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);

    // The scene's advert access, started with the scene: the SDK, the banner, the supply of videos.
    Ads* ads = engine::GameObject::Create("Ads")->AddComponent<Ads>();
    if (options.setUpAds) options.setUpAds(*ads);

    engine::GameObject* game = engine::GameObject::Create("Game");
    auto* controller = game->AddComponent<UISortBallGame>();
    controller->tubeTemplate = BoardTemplates::CreateTubeTemplate(templates);
    controller->ballTemplate = BoardTemplates::CreateBallTemplate(templates);
    controller->startLevel = options.startLevel;
    StartupTrace::Step("main scene: board");
    // Before the first sound: the saved switch applies from the start.
    engine::GameObject::Create("Sound Switch")->AddComponent<SoundSwitch>();
    CompleteScreenBuilder::Build(templates);
    StartupTrace::Step("main scene: level complete screen");
    PetBuilder::Build();
    StartupTrace::Step("main scene: pet");
    UITopBar* topBar = HudBuilder::Build();
    StartupTrace::Step("main scene: top bar");
    const MenusBuilder::Menus menus = MenusBuilder::Build(*topBar);
    StartupTrace::Step("main scene: menus");
    LevelSelectBuilder::Build(menus);
    StartupTrace::Step("main scene: level select");
    ShopsBuilder::Build(menus, controller->ballTemplate.Get());
    StartupTrace::Step("main scene: shops");

    if (options.openScreen)
        engine::GameObject::Create("Screen Opening")
            ->AddComponent<ScreenOpening>(*options.openScreen);
}

// Builds the main scene's objects: view, backdrop, board templates, the game controller and the
// screens around it.
#include "scenes/MainScene.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneManager.h"
#include "engine/ui/PointerRouter.h"
#include "monetisation/Ads.h"
#include "pixel/Camera2D.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"
#include "scenes/BoardTemplates.h"
#include "scenes/CompleteScreenBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/LevelSelectBuilder.h"
#include "scenes/MenusBuilder.h"
#include "scenes/PetBuilder.h"
#include "scenes/SceneColors.h"
#include "scenes/ScreenOpening.h"
#include "scenes/ShopsBuilder.h"

namespace {

constexpr int BACKDROP_ORDER = -10;

}  // namespace

void MainScene::Register(Options options) {
    engine::SceneManager::Get().Register(
        NAME, [options](engine::Scene& scene) { Build(scene, options); });
}

void MainScene::Build(engine::Scene& /*scene*/, const Options& options) {
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->AddComponent<engine::Camera>()->SetBackgroundColor(SceneColors::BACKDROP);
    view->AddComponent<Vantor::Camera2D>();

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
    CompleteScreenBuilder::Build(templates);
    PetBuilder::Build();
    UITopBar* topBar = HudBuilder::Build();
    const MenusBuilder::Menus menus = MenusBuilder::Build(*topBar);
    LevelSelectBuilder::Build(menus);
    ShopsBuilder::Build(menus, controller->ballTemplate.Get());

    if (options.openScreen)
        engine::GameObject::Create("Screen Opening")
            ->AddComponent<ScreenOpening>(*options.openScreen);
}

// Builders of the tube and ball templates: pictures, places, marks, press area and tweens.
#include "scenes/BoardTemplates.h"

#include <array>
#include <string>

#include "core/SortBallGameLevelGenerator.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/objects/BoxCollider.h"
#include "engine/objects/Objects.h"
#include "play/UIBall.h"
#include "play/UITube.h"
#include "tween/TweenAnimPosition.h"
#include "tween/TweenAnimScale.h"

namespace {

// The controller places a tube by its bottom-left corner (plus a pixel); the picture's pivot is its
// centre, so everything of the tube sits this far from the tube object's origin. With it a row
// of tubes is centred in the view, and a single row centred vertically too.
constexpr engine::Vector3 TUBE_CENTRE{0.5f, 2.0f};
constexpr std::array<float, UITube::SLOTS> SLOT_Y{-1.4375f, -0.5625f, 0.3125f, 1.1875f};
constexpr float BALL_OUT_Y = 2.5f;
constexpr float MARK_Y = 1.90625f;
constexpr float TUBE_WIDTH = 1.25f;
constexpr float TUBE_HEIGHT = 4.0f;
constexpr int TUBE_BACK_ORDER = 0;
constexpr int BALL_ORDER = 1;
constexpr int TUBE_FRONT_ORDER = 2;
// The refusal mark pops up and shrinks away again each time it is shown.
constexpr float X_POP_SECONDS = 0.3f;

// A child of the tube at a place given from the tube picture's centre.
engine::GameObject* Place(const char* name, engine::GameObject& parent,
                          engine::Vector3 fromCentre) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent);
    o->SetLocalPosition(TUBE_CENTRE + fromCentre);
    return o;
}

engine::SpriteRenderer* Picture(engine::GameObject& o, const char* sprite, int order) {
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::gfx::Graphics::FindSprite("tube", sprite));
    r->SetSortingOrder(order);
    return r;
}

void BuildTube(engine::GameObject& root) {
    auto* press = root.AddComponent<engine::BoxCollider>();
    press->SetSize({TUBE_WIDTH, TUBE_HEIGHT + (BALL_OUT_Y - TUBE_HEIGHT * 0.5f) * 2.0f, 1.0f});
    press->SetCenter(TUBE_CENTRE);
    press->SetTrigger(true);
    Picture(*Place("Back", root, {}), "tube_back", TUBE_BACK_ORDER);
    Picture(*Place("Front", root, {}), "tube_front", TUBE_FRONT_ORDER);

    auto* tube = root.AddComponent<UITube>();
    for (int i = 0; i < UITube::SLOTS; ++i)
        tube->slots[i] = Place(("Slot" + std::to_string(i)).c_str(), root, {0, SLOT_Y[i]});
    tube->ballOutPosition = Place("BallOut", root, {0, BALL_OUT_Y});
    tube->center = Place("Center", root, {});

    engine::GameObject* ok = Place("Ok", root, {0, MARK_Y});
    Picture(*ok, "tube_ok", BoardTemplates::MARK_ORDER);
    tube->ok = ok;

    engine::GameObject* x = Place("X", root, {0, MARK_Y});
    Picture(*x, "tube_x", BoardTemplates::MARK_ORDER);
    x->SetLocalScale(engine::Vector3::Zero());
    auto* pop = x->AddComponent<TweenAnimScale>();
    pop->to = engine::Vector3::One();
    pop->duration = X_POP_SECONDS;
    pop->loops = 2;
    pop->loopMode = vesk::TweenAnimBase::LoopMode::Yoyo;
    pop->easeFunction = Easing::Functions::BackEaseOut;
    tube->x = x;
}

static_assert(BoardTemplates::COLOR_COUNT >= SortBallGameLevelGenerator::PLAYABLE_COLORS,
              "every colour the catalogue lets the game play needs a ball picture");

void BuildBall(engine::GameObject& root) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(BALL_ORDER);
    // The ball's moves start wherever it stands and play only when the tube view asks.
    auto* anim = root.AddComponent<TweenAnimPosition>();
    anim->autoPlay = false;
    anim->waitMode = vesk::TweenAnimBase::WaitMode::Unaffected;
    auto* ball = root.AddComponent<UIBall>();
    ball->sprRenderer = renderer;
    for (int i = 0; i < BoardTemplates::COLOR_COUNT; ++i) {
        ball->sprites.push_back(
            engine::gfx::Graphics::FindSprite("balls", "ball_" + std::to_string(i)));
        ball->skins.push_back(
            engine::gfx::Graphics::FindSprite("balls", "skin_" + std::to_string(i)));
    }
}

}  // namespace

UITube* BoardTemplates::CreateTubeTemplate(engine::GameObject* parent) {
    engine::GameObject* o = engine::Objects::CreateTemplate("Tube", BuildTube, parent);
    return o->GetComponent<UITube>();
}

UIBall* BoardTemplates::CreateBallTemplate(engine::GameObject* parent) {
    engine::GameObject* o = engine::Objects::CreateTemplate("Ball", BuildBall, parent);
    return o->GetComponent<UIBall>();
}

// Tweens and companions on drawn targets: layout rectangles, tints of every kind, groups.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/WorldTextRenderer.h"
#include "tests/tween/TweenTest.h"
#include "tween/HueChanger.h"
#include "tween/LayoutRectWidth.h"
#include "tween/TweenAnimColor.h"
#include "tween/TweenAnimGroupAlpha.h"
#include "tween/TweenAnimPosition.h"
#include "tween/TweenAnimTweenable.h"

namespace {

using engine::Color;
using engine::ui::WorldTextRenderer;

// Runs tweens and float companions against the components that draw or lay out an object, and
// checks which one is written when several are present. MakeOn adds those components while the
// object is inactive, so the tween finds them on activation. Colour goes to a sprite first, then
// to an interface graphic, then to another renderer's property block, and the component passed
// over must stay as it was. HueChanger and LayoutRectWidth take plain floats, from direct calls or
// from a TweenAnimTweenable.
void ExpectNear(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-5);
    EXPECT_NEAR(got.g, want.g, 1e-5);
    EXPECT_NEAR(got.b, want.b, 1e-5);
    EXPECT_NEAR(got.a, want.a, 1e-5);
}

class TweenTargets : public TweenTest {
protected:
    // Builds the tween's object with the parts a scene would have given it first.
    template <typename T, typename... Parts>
    T& MakeOn(const std::function<void(T&)>& configure) {
        // The fold over the comma operator adds the parts in the order listed, and before
        // configure runs, because configure may fetch them to set their starting values.
        return Make<T>([&](T& t) {
            (t.GetGameObject().template AddComponent<Parts>(), ...);
            configure(t);
        });
    }
};

TEST_F(TweenTargets, PositionMovesALayoutRectanglesAnchoredPositionAndIgnoresDepth) {
    TweenAnimPosition& tween =
        MakeOn<TweenAnimPosition, engine::ui::LayoutRect>([](TweenAnimPosition& t) {
            t.GetGameObject().GetComponent<engine::ui::LayoutRect>()->anchoredPosition = {10, 20};
            t.to = {30, 40, 5};
        });
    engine::GameObject& go = tween.GetGameObject();
    tween.Play();
    Frame(0.5f);
    // Half way from {10, 20} to {30, 40} is {20, 30}. The depth of 5 has no counterpart in the
    // two-dimensional anchored position.
    const engine::Vector2 half = go.GetComponent<engine::ui::LayoutRect>()->anchoredPosition;
    EXPECT_FLOAT_EQ(half.x, 20);
    EXPECT_FLOAT_EQ(half.y, 30);
    // Only the rectangle is written; the object's own position keeps its default.
    EXPECT_EQ(go.Position(), engine::Vector3());
}

TEST_F(TweenTargets, ColourTintsASpriteBeforeAnInterfaceGraphic) {
    // The image is added before the sprite, so the sprite cannot win merely by being the first
    // component on the object.
    TweenAnimColor& tween = MakeOn<TweenAnimColor, engine::ui::Image, engine::SpriteRenderer>(
        [](TweenAnimColor& t) { t.to = Color(1, 0, 0, 0); });
    engine::GameObject& go = tween.GetGameObject();
    tween.Play();
    Frame(0.5f);
    ExpectNear(go.GetComponent<engine::SpriteRenderer>()->GetColor(), Color(1, 0.5f, 0.5f, 0.5f));
    ExpectNear(go.GetComponent<engine::ui::Image>()->color, Color::White());
}

TEST_F(TweenTargets, ColourTintsAnInterfaceGraphicFromItsOwnColour) {
    TweenAnimColor& tween = MakeOn<TweenAnimColor, engine::ui::Image>([](TweenAnimColor& t) {
        // Set before activation, so the tween takes this blue as its start instead of white. A
        // quarter of the way, green has risen to 0.25 while blue and alpha have fallen to 0.75.
        t.GetGameObject().GetComponent<engine::ui::Image>()->color = Color(0, 0, 1, 1);
        t.to = Color(0, 1, 0, 0);
    });
    tween.Play();
    Frame(0.25f);
    ExpectNear(tween.GetGameObject().GetComponent<engine::ui::Image>()->color,
               Color(0, 0.25f, 0.75f, 0.75f));
}

TEST_F(TweenTargets, ColourTintsAnotherRendererThroughItsBlockAndLeavesTheSharedMaterial) {
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor(engine::Material::COLOR, Color(1, 0, 0, 1));
    engine::GameObject* neighbour = engine::GameObject::Create("neighbour");
    auto* untouched = neighbour->AddComponent<WorldTextRenderer>();
    // The neighbour draws with the same material, so a tint written to the material instead of the
    // block would show up here too.
    untouched->SetSharedMaterial(shared);

    TweenAnimColor& tween = MakeOn<TweenAnimColor, WorldTextRenderer>([&](TweenAnimColor& t) {
        t.GetGameObject().GetComponent<WorldTextRenderer>()->SetSharedMaterial(shared);
        t.to = Color(0, 0, 1, 0);
    });
    const auto* tinted = tween.GetGameObject().GetComponent<WorldTextRenderer>();
    tween.Play();
    Frame(0.5f);
    const auto written = tinted->GetPropertyBlock().GetColor(engine::Material::COLOR);
    ASSERT_TRUE(written.has_value());
    // The start comes from the shared material's red: half way to {0, 0, 1, 0} leaves red, blue
    // and alpha at 0.5.
    ExpectNear(*written, Color(0.5f, 0, 0.5f, 0.5f));
    Frame(0.25f);
    // At 0.75 of the run red and alpha are 1 - 0.75 = 0.25 and blue is 0.75. The block's colour
    // has to take effect over the material's.
    ExpectNear(tinted->EffectiveColor(), Color(0.25f, 0, 0.75f, 0.25f));
    ExpectNear(shared->GetColor(engine::Material::COLOR), Color(1, 0, 0, 1));
    ExpectNear(untouched->EffectiveColor(), Color(1, 0, 0, 1));
}

TEST_F(TweenTargets, ColourTintsAnInterfaceGraphicBeforeAnotherRenderer) {
    TweenAnimColor& tween = MakeOn<TweenAnimColor, engine::ui::Image, WorldTextRenderer>(
        [](TweenAnimColor& t) { t.to = Color(0, 0, 0, 1); });
    engine::GameObject& go = tween.GetGameObject();
    tween.Play();
    Frame(0.5f);
    ExpectNear(go.GetComponent<engine::ui::Image>()->color, Color(0.5f, 0.5f, 0.5f, 1));
    // The block must hold no colour at all, which is stricter than holding an unchanged one.
    EXPECT_EQ(
        go.GetComponent<WorldTextRenderer>()->GetPropertyBlock().GetColor(engine::Material::COLOR),
        std::nullopt);
}

TEST_F(TweenTargets, HueChangerReadsAnotherRenderersMaterialAndWritesItsBlock) {
    engine::GameObject* go = engine::GameObject::Create("tinted");
    auto* renderer = go->AddComponent<WorldTextRenderer>();
    const Color dim(0.5f, 0.25f, 0.25f, 0.5f);
    renderer->SharedMaterial()->SetColor(engine::Material::COLOR, dim);
    auto* hue = go->AddComponent<HueChanger>();
    // No tween drives the companion here, so the test hands it its object itself, and does so
    // before the first value arrives.
    hue->InitReferences(*go);
    hue->SetTweenValue(1.0f / 3);
    // The dim red has value 0.5 and saturation (0.5 - 0.25) / 0.5 = 0.5. A hue of one third is
    // green, so green takes 0.5, the other two take 0.25, and alpha rises from 0.5 to 1.
    ExpectNear(renderer->EffectiveColor(), Color(0.25f, 0.5f, 0.25f, 1));
    ExpectNear(renderer->SharedMaterial()->GetColor(engine::Material::COLOR), dim);
}

TEST_F(TweenTargets, ColourOnAnObjectWithNothingToTintIsHarmless) {
    TweenAnimColor& tween =
        Make<TweenAnimColor>([](TweenAnimColor& t) { t.to = Color(0, 0, 0, 0); });
    tween.Play();
    // A single frame twice as long as the run also checks that overshooting the end completes the
    // tween.
    Frame(2);
    EXPECT_EQ(tween.GetState(), vesk::TweenAnimBase::State::COMPLETE);
}

TEST_F(TweenTargets, GroupAlphaFadesTheInterfaceGroup) {
    TweenAnimGroupAlpha& tween = MakeOn<TweenAnimGroupAlpha, engine::ui::CanvasGroup>(
        [](TweenAnimGroupAlpha& t) { t.to = 0; });
    tween.Play();
    Frame(0.75f);
    // The group starts fully opaque, so 1 + (0 - 1) * 0.75 = 0.25.
    EXPECT_FLOAT_EQ(tween.GetGameObject().GetComponent<engine::ui::CanvasGroup>()->alpha, 0.25f);
}

TEST_F(TweenTargets, HueChangerKeepsSaturationAndValueAndWritesOpaque) {
    engine::GameObject* go = engine::GameObject::Create("tinted");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* hue = go->AddComponent<HueChanger>();
    hue->InitReferences(*go);

    sprite->SetColor(Color(1, 0, 0, 0.5f));
    hue->SetTweenValue(0);
    ExpectNear(sprite->GetColor(), Color(1, 0, 0, 1));

    sprite->SetColor(Color(0.5f, 0.25f, 0.25f, 1));
    hue->SetTweenValue(1.0f / 3);
    ExpectNear(sprite->GetColor(), Color(0.25f, 0.5f, 0.25f, 1));
    hue->SetTweenValue(1.5f);  // wraps to the half turn: cyan
    // Each call starts from the colour the last one left, and saturation and value survive it:
    // green and blue share the value 0.5, and red stays at 0.25.
    ExpectNear(sprite->GetColor(), Color(0.25f, 0.5f, 0.5f, 1));
}

TEST_F(TweenTargets, LayoutRectWidthScalesTheWidthFromItsSetUpAndKeepsTheHeight) {
    engine::GameObject* go = engine::GameObject::Create("bar");
    go->SetActive(false);
    auto* rect = go->AddComponent<engine::ui::LayoutRect>();
    // The width has to be set before activation, when the companion takes 80 as its full width.
    // The resting value 0 then shrinks the rectangle at once, so a width read any later would be
    // 0.
    rect->sizeDelta = {80, 12};
    go->AddComponent<LayoutRectWidth>();
    auto* tween = go->AddComponent<vesk::TweenAnimTweenable>();
    tween->autoPlay = false;
    tween->to = 1;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 0) << "resting on the start value 0";
    tween->Play();
    Frame(0.25f);
    // A quarter of the full width: 80 * 0.25 = 20.
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 20);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 12);
}

}  // namespace

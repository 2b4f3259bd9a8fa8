// A renderer's "_Color": shared through its material, overridden per renderer by a block.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/gfx/Material.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 0.5f};

class MaterialTest : public ::testing::Test {
protected:
    // The reference is to the base class, so the tests use only what any renderer offers. The
    // fixture is built anew for each test, and so is the runner these objects live in.
    Renderer& MakeRenderer() {
        return *GameObject::Create("drawn")->AddComponent<SpriteRenderer>();
    }

    HeadlessRunner runner_;
};

TEST_F(MaterialTest, EachRendererStartsWhiteOnAMaterialOfItsOwn) {
    Renderer& a = MakeRenderer();
    Renderer& b = MakeRenderer();
    EXPECT_EQ(a.EffectiveColor(), Color::White());
    ASSERT_NE(a.SharedMaterial(), nullptr);
    EXPECT_NE(a.SharedMaterial(), b.SharedMaterial());

    // Writes to the material itself, not to the renderer; b stays white because its material is
    // another object.
    a.SharedMaterial()->SetColor(Material::COLOR, kRed);
    EXPECT_EQ(b.EffectiveColor(), Color::White());

    // Null does not leave the renderer without a material: it gets one again, and a white one, not
    // the material that was turned red above.
    a.SetSharedMaterial(nullptr);
    ASSERT_NE(a.SharedMaterial(), nullptr);
    EXPECT_EQ(a.EffectiveColor(), Color::White());
}

TEST_F(MaterialTest, ASharedMaterialTintsEveryRendererButOneWithABlockOverride) {
    auto material = std::make_shared<Material>();
    Renderer& a = MakeRenderer();
    Renderer& b = MakeRenderer();
    a.SetSharedMaterial(material);
    b.SetSharedMaterial(material);

    // Set after both renderers took the material, so the colour is looked up through the shared
    // object and not copied when it is assigned.
    material->SetColor(Material::COLOR, kRed);
    EXPECT_EQ(a.EffectiveColor(), kRed);
    EXPECT_EQ(b.EffectiveColor(), kRed);

    MaterialPropertyBlock block;
    block.SetColor(Material::COLOR, kBlue);
    // The block wins over the material for this renderer alone: a turns blue, while b and the
    // material stay red.
    a.SetPropertyBlock(block);
    EXPECT_EQ(a.EffectiveColor(), kBlue);
    EXPECT_EQ(b.EffectiveColor(), kRed);
    EXPECT_EQ(material->GetColor(Material::COLOR), kRed);
}

TEST_F(MaterialTest, ABlockIsCopiedWhenAppliedAndLeavesOtherPropertiesToTheMaterial) {
    Renderer& r = MakeRenderer();
    r.SharedMaterial()->SetColor(Material::COLOR, kRed);
    MaterialPropertyBlock block;
    // The block holds a property, but not the one EffectiveColor looks for, so the lookup falls
    // through to the material's red.
    block.SetColor("_EmissionColor", kBlue);
    r.SetPropertyBlock(block);
    EXPECT_EQ(r.EffectiveColor(), kRed) << "a block without \"_Color\" keeps the material's";

    // Changes only the local block; the renderer would need another SetPropertyBlock call to see
    // it.
    block.SetColor(Material::COLOR, kBlue);
    EXPECT_EQ(r.EffectiveColor(), kRed) << "the renderer holds the block as it was applied";
    // A colour the block never received reads as nullopt, which keeps "not set" apart from any
    // real colour.
    EXPECT_EQ(r.GetPropertyBlock().GetColor(Material::COLOR), std::nullopt);
    EXPECT_EQ(r.GetPropertyBlock().GetColor("_EmissionColor"), kBlue);
}

}  // namespace
}  // namespace engine

// Picking a picture of a sequence from a tweened value, and the index wrap behind it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/tween/TweenTest.h"
#include "tween/SpriteSequence.h"

namespace {

// Checks how a tweened value selects a picture and how the index wraps, first with plain integers
// and then through a SpriteSequence attached to a game object. The object tests create the
// targets, call InitReferences, and only then set values and read back what the targets show.
TEST(SpriteSequence, IntRepeatWrapsIntoTheLengthFromBothSides) {
    struct Case {
        int t;
        int length;
        int want;
    };
    // The C++ remainder of a negative number is not positive (-9 % 4 is -1), so the negative rows
    // need a shift into 0 to 3: -9 gives 3. Length 0 has no valid index and must yield 0 without a
    // division.
    const Case cases[] = {{0, 4, 0},  {3, 4, 3},  {5, 4, 1}, {-1, 4, 3},
                          {-4, 4, 0}, {-9, 4, 3}, {2, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteSequence::IntRepeat(c.t, c.length), c.want) << c.t << " in " << c.length;
    }
}

class SpriteSequenceOnTargets : public TweenTest {
protected:
    SpriteSequence::Sprites Pictures(int count) {
        SpriteSequence::Sprites sprites;
        for (int i = 0; i < count; ++i) {
            // Each picture is its own object, so the pointer comparisons in the tests identify the
            // exact frame shown.
            auto sprite = std::make_shared<engine::gfx::Sprite>();
            sprite->name = "frame" + std::to_string(i);
            sprites.push_back(sprite);
        }
        return sprites;
    }
};

TEST_F(SpriteSequenceOnTargets, ShowsThePictureForTheValueOnSpriteAndImage) {
    engine::GameObject* go = engine::GameObject::Create("animated");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* sequence = go->AddComponent<SpriteSequence>();
    const SpriteSequence::Sprites pictures = Pictures(4);
    sequence->SetSprites(pictures);
    sequence->InitReferences(*go);

    struct Case {
        float value;
        int shown;
    };
    // The expected indices fit value * 3 rounded to the nearest integer and then wrapped into
    // four: -0.34 gives -1.02, so -1 and picture 3; 1.4 gives 4.2, so 4 and picture 0.
    const Case cases[] = {{0, 0}, {0.5f, 2}, {1, 3}, {-0.34f, 3}, {1.4f, 0}};
    for (const Case& c : cases) {
        sequence->SetTweenValue(c.value);
        EXPECT_EQ(sequence->CurrentIndex(), c.shown) << "value " << c.value;
        EXPECT_EQ(sprite->GetSprite(), pictures[c.shown]) << "value " << c.value;
        EXPECT_EQ(image->sprite, pictures[c.shown]) << "value " << c.value;
    }
}

TEST_F(SpriteSequenceOnTargets, AnEmptySequenceLeavesThePictureAlone) {
    engine::GameObject* go = engine::GameObject::Create("still");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    const auto picture = Pictures(1).front();
    sprite->SetSprite(picture);
    auto* sequence = go->AddComponent<SpriteSequence>();
    sequence->InitReferences(*go);
    // With no pictures there is nothing to index; the value must neither clear nor replace what
    // the renderer already shows.
    sequence->SetTweenValue(0.7f);
    EXPECT_EQ(sprite->GetSprite(), picture);
}

}  // namespace

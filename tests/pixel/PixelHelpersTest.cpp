// Snapping for the render, pivot changes in place, odd-width centred text and smoothed motion.
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/Camera.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RichTextLabel.h"
#include "pixel/LayoutRectExtensions.h"
#include "pixel/PixelFontCenterFix.h"
#include "pixel/PixelSnap.h"
#include "pixel/SmoothMovement.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::LayoutRect;

TEST(PixelSnap, AnObjectIsDrawnOnTheGridAndKeepsItsExactPosition) {
    engine::HeadlessRunner runner;
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    GameObject* o = GameObject::Create("Snapped", canvas);
    auto* rect = o->AddComponent<LayoutRect>();
    rect->anchoredPosition = {2.04f, -0.03f};
    o->AddComponent<PixelSnap>();
    o->SetPosition({1.03f, 0.04f, 0.5f});

    Vector3 drawnAt;
    Vector2 drawnUiAt;
    camera->onPreRender.Add([&](engine::Camera&) {
        drawnAt = o->Position();
        drawnUiAt = rect->anchoredPosition;
    });
    runner.Step();
    EXPECT_EQ(drawnAt, (Vector3{1.0f, 0.0625f, 0.5f}));
    EXPECT_EQ(drawnUiAt, (Vector2{2.0625f, 0.0f}));
    EXPECT_EQ(o->Position(), (Vector3{1.03f, 0.04f, 0.5f}));
    EXPECT_EQ(rect->anchoredPosition, (Vector2{2.04f, -0.03f}));

    // A move after the frame's render is not undone by a camera drawing again on demand.
    o->SetPosition({5.01f, 0.0f, 0.0f});
    camera->Render();
    EXPECT_EQ(o->Position(), (Vector3{5.01f, 0.0f, 0.0f}));
}

// Where the element's corners land in its parent, scale and rotation included.
std::vector<Vector2> Corners(const LayoutRect& rect) {
    const auto parent = rect.ParentRect();
    const auto r = rect.RectInParent(parent);
    const auto map = rect.ToParent(parent);
    return {map.Apply({r.x, r.y}), map.Apply({r.x + r.width, r.y}),
            map.Apply({r.x, r.y + r.height}), map.Apply({r.x + r.width, r.y + r.height})};
}

TEST(LayoutRectExtensions, SetPivotLeavesTheRectangleWhereItWas) {
    engine::HeadlessRunner runner;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax;
        Vector3 scale;
        float degrees;
    };
    const Case cases[] = {
        {"fixed anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1, 1}, 0.0f},
        {"scaled and turned", {0.2f, 0.7f}, {0.2f, 0.7f}, {2, 0.5f, 1}, 90.0f},
        {"stretched anchors", {0.1f, 0.2f}, {0.9f, 0.6f}, {1, 1, 1}, 30.0f},
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create(c.what, canvas);
        auto* rect = o->AddComponent<LayoutRect>();
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->anchoredPosition = {7, -3};
        rect->sizeDelta = {40, 12};
        o->SetLocalScale(c.scale);
        o->SetLocalRotation(engine::Quaternion::Euler(0, 0, c.degrees));
        const auto before = Corners(*rect);
        LayoutRectExtensions::SetPivot(rect, {0.0f, 1.0f});
        EXPECT_EQ(rect->pivot, (Vector2{0.0f, 1.0f})) << c.what;
        const auto after = Corners(*rect);
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(after[i].x, before[i].x, 1e-3) << c.what << " corner " << i;
            EXPECT_NEAR(after[i].y, before[i].y, 1e-3) << c.what << " corner " << i;
        }
    }
    LayoutRectExtensions::SetPivot(nullptr, {0, 0});  // nothing to change
}

// Without a drawing backend every character advances half the layout font's size: at font
// size 2 that is one canvas unit, so a text's width is its number of characters.
class PixelFontCenterFixTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        GameObject* o = GameObject::Create("Label", canvas);
        rect_ = o->AddComponent<LayoutRect>();
        rect_->anchoredPosition = {10, 20};
        rect_->sizeDelta = {100, 12};
        label_ = o->AddComponent<engine::ui::RichTextLabel>();
        label_->fontSize = 2;
        label_->horizontalAlignment = engine::ui::HorizontalAlignment::Center;
        o->AddComponent<PixelFontCenterFix>();
    }
    float WidthFor(const std::string& text) {
        label_->SetText(text);
        runner_.Step();
        return rect_->sizeDelta.x;
    }

    engine::HeadlessRunner runner_;
    LayoutRect* rect_ = nullptr;
    engine::ui::RichTextLabel* label_ = nullptr;
};

TEST_F(PixelFontCenterFixTest, TheBoxMovesItsPivotToTheCornerWithoutMoving) {
    EXPECT_EQ(rect_->pivot, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(rect_->anchoredPosition, (Vector2{-40.0f, 14.0f}));
}

TEST_F(PixelFontCenterFixTest, ACentredTextOfOddWidthGetsABoxOnePixelWider) {
    struct Case {
        std::string text;
        float width;
    };
    const Case cases[] = {
        {std::string(37, 'a'), 101.0f},
        {std::string(36, 'a'), 100.0f},
        {"  " + std::string(36, 'a') + "\t ", 100.0f},  // blanks at the ends do not count
        {"<color=red>" + std::string(37, 'a') + "</color>", 101.0f},  // nor do tags
        {"", 100.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(WidthFor(c.text), c.width) << c.text;
    }
}

TEST_F(PixelFontCenterFixTest, ALabelThatIsNotCentredKeepsItsBox) {
    label_->horizontalAlignment = engine::ui::HorizontalAlignment::Left;
    EXPECT_FLOAT_EQ(WidthFor(std::string(37, 'a')), 100.0f);
}

// Moves its object one unit right and turns it 90 degrees on every physics step.
class StepMover final : public engine::Component {
protected:
    void FixedUpdate() override {
        GameObject& o = GetGameObject();
        o.SetPosition(o.Position() + Vector3{1, 0, 0});
        o.SetRotation(engine::Quaternion::Euler(0, 0, 90.0f * static_cast<float>(++steps_)));
    }

private:
    int steps_ = 0;
};

TEST(SmoothMovement, TheChildMovesBetweenTheParentsLastTwoSteps) {
    engine::HeadlessRunner runner(0.01f);  // two frames to a physics step of 0.02 s
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<StepMover>();
    GameObject* child = GameObject::Create("Child", parent);
    child->SetLocalPosition({0, 1, 0});
    child->AddComponent<vesk::SmoothMovement>();

    runner.Step(2);  // the first step: from x = 0 to x = 1, a quarter turn
    // At the earlier step, with the offset turned by the parent's rotation now.
    EXPECT_NEAR(child->Position().x, -1.0f, 1e-4);
    runner.Step();  // half-way between the steps
    EXPECT_NEAR(child->Position().x, 0.5f - 1.0f, 1e-4);
    EXPECT_NEAR(child->Position().y, 0.0f, 1e-4);
    EXPECT_NEAR(child->Rotation().EulerAngles().z, 45.0f, 1e-2);

    parent->SetPosition({100, 0, 0});  // a jump, then forgetting the motion before it
    child->GetComponent<vesk::SmoothMovement>()->Sync();
    runner.Step();  // the next step takes it to 101: the child starts from 100, not from 2
    EXPECT_NEAR(child->Position().x, 100.0f, 1e-3);
}

}  // namespace

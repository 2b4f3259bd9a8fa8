// Interface elements drawn offscreen and pointer presses routed to buttons or the world.
#include <gtest/gtest.h>

#include "OffscreenHarness.h"
#include "engine/objects/BoxCollider.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/PointerPressHandler.h"

namespace engine::ui {
namespace {

using gfx::Color32;

// Draws canvas images into an offscreen frame and sends taps through the same scene, checking
// exact pixels, click counts and tints. The fixture builds a blue camera and a canvas, and
// AddImage places images from the canvas's bottom-left corner. Pixels and taps count y from the
// top instead, so a height h on the canvas is row 320 - h. A tap goes to the topmost element that
// blocks it, and otherwise through the camera to a collider, where this component counts the press
// and keeps its world point.
class PressCounter final : public Component, public PointerPressHandler {
public:
    void OnPointerPress(Vector3 world) override {
        ++presses;
        last = world;
    }
    int presses = 0;
    Vector3 last;
};

// A 180 × 320 screen with a camera over the world and a canvas over the same camera.
class CanvasTest : public ::testing::Test {
protected:
    // The harness is a member, so it is already built when this runs and objects can be created.
    void SetUp() override {
        GameObject* cam = GameObject::Create("Camera");
        camera_ = cam->AddComponent<Camera>();
        // Half the height is 10 units, so 320 pixels span 20 units, or 16 pixels to a unit. World
        // (2, 3) is therefore x = 90 + 32 = 122 and y = 160 - 48 = 112 on the screen.
        camera_->SetOrthographicSize(10.0f);
        camera_->SetBackgroundColor({0, 0, 1, 1});
        GameObject* root = GameObject::Create("Canvas");
        root->SetLayer(Layers::UI);
        canvas_ = root->AddComponent<Canvas>();
    }

    // An image of `size` with its centre at `at` from the canvas's bottom-left corner.
    Image* AddImage(GameObject* parent, Vector2 at, Vector2 size, Color color) {
        GameObject* o = GameObject::Create("Image", parent);
        auto* rect = o->AddComponent<LayoutRect>();
        // With both anchors on one point, sizeDelta is the whole size and anchoredPosition is
        // measured from that corner.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        auto* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }

    testing::OffscreenHarness screen_;
    // Borrowed from the scene, as is canvas_: the engine's objects own their components, so the
    // fixture deletes neither.
    Camera* camera_ = nullptr;
    Canvas* canvas_ = nullptr;
};

TEST_F(CanvasTest, AnImageHasItsColourAtItsAnchoredPlace) {
    AddImage(&canvas_->GetGameObject(), {40, 300}, {20, 10}, {1, 0, 0, 1});
    auto* stretched = AddImage(&canvas_->GetGameObject(), {0, 0}, {0, 0}, {0, 1, 0, 1});
    stretched->GetGameObject().GetComponent<LayoutRect>()->anchorMax = {
        1, 0.05f};  // a strip at the bottom
    // Across stretched anchors the size is added to the anchored span. Zero leaves exactly the
    // strip: 180 wide and 0.05 × 320 = 16 tall, rows 304 to 319.
    stretched->GetGameObject().GetComponent<LayoutRect>()->sizeDelta = {0, 0};
    stretched->GetGameObject().GetComponent<LayoutRect>()->pivot = {0, 0};
    const auto px = screen_.Frame();
    // (40, 300) from the bottom-left is screen (40, 20); 10 wide each way, 5 tall.
    EXPECT_EQ(screen_.At(px, 30, 15), (Color32{255, 0, 0, 255}));
    // Last pixel inside: the image covers x 30 to 49 and y 15 to 24, and the next two checks step
    // just past its right and left edges.
    EXPECT_EQ(screen_.At(px, 49, 24), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(screen_.At(px, 50, 20), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(screen_.At(px, 29, 20), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(screen_.At(px, 179, 319), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(screen_.At(px, 0, 304), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(screen_.At(px, 0, 303), (Color32{0, 0, 255, 255}));
}

TEST_F(CanvasTest, AFadedGroupIsTransparentAndNestedGroupsMultiply) {
    GameObject* outer = GameObject::Create("Outer", &canvas_->GetGameObject());
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = GameObject::Create("Inner", outer);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Canvas height 50 is row 320 - 50 = 270, where both images are read below.
    AddImage(outer, {50, 50}, {20, 20}, Color::White());
    AddImage(inner, {120, 50}, {20, 20}, Color::White());
    GameObject* hidden = GameObject::Create("Hidden", &canvas_->GetGameObject());
    hidden->AddComponent<CanvasGroup>()->alpha = 0.0f;
    AddImage(hidden, {90, 200}, {20, 20}, Color::White());
    const auto px = screen_.Frame();
    const Color32 half = screen_.At(px, 50, 270);
    const Color32 quarter = screen_.At(px, 120, 270);
    // White at alpha 0.5 over blue gives red 0.5 × 255, about 128. Blue stays at 255 since both
    // colours have it in full.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 255, 1);
    // The nested alphas give 0.5 × 0.5 = 0.25, so red is about 64.
    EXPECT_NEAR(quarter.r, 64, 2);
    EXPECT_EQ(screen_.At(px, 90, 120), (Color32{0, 0, 255, 255}));
}

TEST_F(CanvasTest, APressClicksTheTopmostButtonOnlyWhereEveryGroupAllowsIt) {
    // Covers 60 to 119 across and 130 to 189 down; the small button, added later and so on top,
    // covers 80 to 99 and 150 to 169.
    Image* below = AddImage(&canvas_->GetGameObject(), {90, 160}, {60, 60}, Color::White());
    int belowClicks = 0;
    below->GetGameObject().AddComponent<Button>()->onClick.Add([&] { ++belowClicks; });
    GameObject* group = GameObject::Create("Group", &canvas_->GetGameObject());
    auto* canvasGroup = group->AddComponent<CanvasGroup>();
    Image* above = AddImage(group, {90, 160}, {20, 20}, Color::White());
    auto* button = above->GetGameObject().AddComponent<Button>();
    int aboveClicks = 0;
    button->onClick.Add([&] { ++aboveClicks; });

    // Tap also runs a frame, so the click is already counted here while the button still shows its
    // pressed colour. The Step below brings the release.
    screen_.Runner().Tap({90, 160});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(above->tint, button->pressedColor);  // held down during that frame
    screen_.Runner().Step();
    EXPECT_EQ(above->tint, button->normalColor);

    canvasGroup->interactable = false;  // still in the way, but not clickable
    screen_.Runner().Tap({90, 160});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(above->tint, button->disabledColor);

    // The group is still not interactable, so it is this flag alone that lets the press through.
    canvasGroup->blocksRaycasts = false;  // now the press goes through to the button below
    screen_.Runner().Tap({90, 160});
    EXPECT_EQ(belowClicks, 1);
    screen_.Runner().Tap({70, 180});  // off the small button, on the big one
    EXPECT_EQ(belowClicks, 2);
}

TEST_F(CanvasTest, APressOnNoElementGoesToTheWorldObjectUnderItThroughTheCamera) {
    GameObject* tube = GameObject::Create("Tube");
    tube->SetPosition({2, 3, 0});
    tube->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
    auto* counter = tube->AddComponent<PressCounter>();
    AddImage(&canvas_->GetGameObject(), {122, 208}, {4, 4}, Color::White());  // covers world (2, 3)

    // Row 100 is (160 - 100) / 16 = 3.75 units up, and the box spans x 1.5 to 2.5 and y 2 to 4.
    screen_.Runner().Tap({122, 100});  // world (2, 3.75): inside the box
    EXPECT_EQ(counter->presses, 1);
    EXPECT_NEAR(counter->last.y, 3.75f, 1e-4);
    screen_.Runner().Tap({122, 112});  // the image takes it
    // x = (150 - 90) / 16 = 3.75, past the box's right side at 2.5. The count below covers this
    // tap and the one before it.
    screen_.Runner().Tap({150, 100});  // beside the box: nothing
    EXPECT_EQ(counter->presses, 1);
}

}  // namespace
}  // namespace engine::ui

// The menus' fade, their Show and Hide guards and the one-step chain back to the previous menu.
#include <gtest/gtest.h>

#include "engine/loop/HeadlessRunner.h"
#include "engine/routines/Forget.h"
#include "menus/MenuBase.h"

namespace {

// Checks the behaviour the menus share on bare menus that add nothing but a way to read their
// alpha. Show fades a menu in, and may take the previous menu, which is hidden and comes back once
// this one is hidden. The tests start these calls without waiting and then step the runner, as a
// fade moves only with stepped time.
class PlainMenu final : public MenuBase {
public:
    float Alpha() const { return GetComponent<engine::ui::CanvasGroup>()->alpha; }
};

class MenuBaseTest : public ::testing::Test {
protected:
    PlainMenu* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<PlainMenu>();
    }
    // Longer than two quarter-second fades in a row (0.5 s), so a swap of one menu for another has
    // ended too.
    void Settle() { runner.StepSeconds(0.6); }

    // Declared before the menus because members are initialised in this order, and the menus are
    // created with the runner already in place.
    engine::HeadlessRunner runner;
    PlainMenu* a = Make("A");
    PlainMenu* b = Make("B");
    PlainMenu* c = Make("C");
};

TEST_F(MenuBaseTest, AMenuEndsItsCreationHiddenAndFadesInOverAQuarterSecond) {
    EXPECT_FALSE(a->IsShow());
    EXPECT_EQ(a->Alpha(), 0.0f);
    engine::Forget(a->Show());
    EXPECT_TRUE(a->IsShow());
    // Half of the fade, so alpha should be near 0.5; the wide bounds leave room for the frame
    // steps.
    runner.StepSeconds(0.125);
    EXPECT_GT(a->Alpha(), 0.3f);
    EXPECT_LT(a->Alpha(), 0.7f);
    EXPECT_FALSE(a->IsFullyShown());
    // 0.125 + 0.15 = 0.275 s, just past the quarter second.
    runner.StepSeconds(0.15);
    EXPECT_EQ(a->Alpha(), 1.0f);
    EXPECT_TRUE(a->IsFullyShown());
}

TEST_F(MenuBaseTest, ShowingAShownMenuAgainRecordsNoNewLast) {
    engine::Forget(a->Show());
    Settle();
    engine::Forget(b->Show(a));
    Settle();
    EXPECT_FALSE(a->IsShow());
    ASSERT_TRUE(b->IsShow());

    engine::Forget(b->Show(c));  // already shown: c is neither hidden nor recorded
    Settle();
    engine::Forget(b->Hide());
    Settle();
    EXPECT_FALSE(b->IsShow());
    EXPECT_TRUE(a->IsFullyShown()) << "the first last comes back";
    EXPECT_FALSE(c->IsShow());
}

TEST_F(MenuBaseTest, HidingAHiddenMenuDoesNothingEvenWithALastSet) {
    engine::Forget(a->Show());
    Settle();
    engine::Forget(b->Show(a));
    Settle();
    b->GetGameObject().SetActive(
        false);  // closed from outside, as the pause menu closes its children
    engine::Forget(b->Hide());
    Settle();
    EXPECT_FALSE(a->IsShow()) << "a hidden menu does not follow its last";
}

TEST_F(MenuBaseTest, AnImmediateHideSkipsTheFadeAndBringsTheLastBackAtOnce) {
    engine::Forget(a->Show());
    Settle();
    engine::Forget(b->Show(a));
    Settle();
    // The task is kept so that its end can be checked without stepping a single frame.
    const engine::Task<> hide = b->Hide(true);
    EXPECT_TRUE(hide.IsDone()) << "nothing to wait for";
    EXPECT_FALSE(b->IsShow());
    EXPECT_TRUE(a->IsFullyShown());
    EXPECT_EQ(a->Alpha(), 1.0f);

    // The chain was one step: hiding a now brings nothing back.
    engine::Forget(a->Hide(true));
    EXPECT_FALSE(a->IsShow());
    EXPECT_FALSE(b->IsShow());
}

TEST_F(MenuBaseTest, TheBackKeyHidesAShownMenuAndBringsItsLastBack) {
    engine::Forget(a->Show());
    Settle();
    engine::Forget(b->Show(a));
    Settle();
    runner.PressKey(engine::Key::Escape);
    Settle();
    // One key press closes one menu: the menu that comes back must not take the same press and
    // close as well.
    EXPECT_FALSE(b->IsShow());
    EXPECT_TRUE(a->IsFullyShown());
}

TEST_F(MenuBaseTest, AMenuUnderAnInactiveParentFadesInOnceTheParentShows) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->SetActive(false);
    engine::GameObject* child = engine::GameObject::Create("Child", parent);
    parent->SetActive(true);  // the child's creation step runs
    auto* menu = child->AddComponent<PlainMenu>();
    parent->SetActive(false);

    // The child's own active flag is set at once, but alpha stays at 0 until the parent is active
    // and the fade can run.
    const engine::Task<> show = menu->Show();
    EXPECT_TRUE(show.IsDone()) << "the fade is started, not awaited";
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(menu->Alpha(), 0.0f);
    parent->SetActive(true);
    Settle();
    EXPECT_TRUE(menu->IsFullyShown());
}

}  // namespace

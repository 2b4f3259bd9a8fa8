// Two engines made one after the other in one process: the second starts from nothing the first
// left.
#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/NullRenderBackend.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Objects.h"
#include "engine/platform/DesktopLinkOpener.h"
#include "engine/platform/MemoryAssets.h"
#include "engine/platform/RecordingLinkOpener.h"
#include "engine/platform/Services.h"
#include "engine/sound/Audio.h"
#include "engine/sound/RecorderSoundBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Camera;
using engine::HeadlessRunner;
using engine::Services;

// Fills every piece of engine state a game touches, and keeps weak views of what must go with it.
struct FirstEngine {
    // Belongs to the struct and not to Run, so the path can still be compared after the first
    // engine has gone.
    const ScratchFolder dataFolder{"ballsort-first-engine-"};
    // Weak, as is the sound view, so that neither keeps its backend alive and expired() tells
    // whether the engine let go.
    std::weak_ptr<engine::gfx::RenderBackend> backend;
    std::weak_ptr<engine::sound::SoundBackend> sound;
    // Lives outside the engine, so a hook that wrongly ran in the second engine would still have a
    // valid counter to raise.
    int hooksRun = 0;

    // The engine lives exactly as long as this call, because the runner is a local. An ASSERT that
    // fails here leaves only this function, and the test body carries on.
    void Run() {
        // Has to come first: the static accessors below throw when there is no engine.
        HeadlessRunner runner;
        Services::SetLinkOpener(std::make_unique<engine::RecordingLinkOpener>());
        Services::SetAssets(std::make_unique<engine::MemoryAssets>());
        Services::GetClipboard().SetText("from the first engine");
        Services::GetScreen().SetSize(320, 200);
        Services::App().SetDataFolder(dataFolder.Path());

        auto drawing = std::make_shared<engine::gfx::NullRenderBackend>();
        auto recorder = std::make_shared<engine::sound::RecorderSoundBackend>();
        // Taken before the moves below. A moved-from shared_ptr is empty, so a weak view made from
        // it would be expired from the start and prove nothing.
        backend = drawing;
        sound = recorder;
        engine::gfx::Graphics::SetBackend(std::move(drawing));
        engine::sound::Audio::SetBackend(std::move(recorder));
        Camera::OnPreRenderAny().Add([this](Camera&) { ++hooksRun; });

        engine::GameObject* view = engine::GameObject::Create("view");
        view->AddComponent<Camera>();
        engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
        engine::GameObject::Create("canvas")->AddComponent<engine::ui::Canvas>();
        engine::ui::PointerRouter::EnsureExists();  // survives scene loads: lives as long as the
                                                    // engine
        runner.Step();
        // One camera and one frame make one call. This shows the hook really was attached, or its
        // silence later would mean nothing.
        ASSERT_EQ(hooksRun, 1);
        ASSERT_FALSE(Camera::All().empty());
    }
};

TEST(EnginesInARow, TheSecondSharesNothingWithTheFirstAndTheFirstLeavesNothingBehind) {
    FirstEngine first;
    first.Run();
    EXPECT_TRUE(first.backend.expired()) << "the drawing backend went with its engine";
    EXPECT_TRUE(first.sound.expired()) << "the sound backend went with its engine";

    HeadlessRunner second;
    // The casts take addresses, so a service of another type gives null instead of throwing.
    EXPECT_NE(dynamic_cast<engine::DesktopLinkOpener*>(&Services::Links()), nullptr);
    EXPECT_EQ(dynamic_cast<engine::MemoryAssets*>(&Services::GetAssets()), nullptr);
    EXPECT_EQ(Services::GetClipboard().GetText(), "");
    EXPECT_NE(Services::GetScreen().Width(), 320);
    // The added slash keeps the two paths from differing merely by a trailing separator, which
    // would let the check pass for the wrong reason.
    EXPECT_NE(Services::App().DataFolder(), first.dataFolder.Path().string() + "/");
    // No SetBackend call is made for the second engine, so this reads the backend it started with.
    EXPECT_EQ(dynamic_cast<engine::sound::RecorderSoundBackend*>(&engine::sound::Audio::Backend())
                  ->History()
                  .size(),
              0u);

    // The lists are checked before this test adds a router or camera of its own to the second
    // engine.
    EXPECT_TRUE(Camera::All().empty());
    EXPECT_TRUE(engine::Renderer::All().empty());
    EXPECT_TRUE(engine::ui::Canvas::All().empty());
    EXPECT_TRUE(Camera::OnPreRenderAny().Empty());
    engine::ui::PointerRouter::EnsureExists();
    // A router left registered by the first engine would make EnsureExists create none, and the
    // search would find 0 instead of 1.
    EXPECT_EQ(engine::Objects::FindObjectsOfType<engine::ui::PointerRouter>().size(), 1u)
        << "the first engine's router is not taken for this one's";

    // Hooks run when a camera renders, so without this one the unchanged count below would prove
    // nothing.
    engine::GameObject::Create("view")->AddComponent<Camera>();
    second.Step();
    EXPECT_EQ(first.hooksRun, 1) << "the first engine's hook does not run in the second";
    EXPECT_EQ(Camera::All().size(), 1u);
}

// Makes no runner of its own, and those of other tests end with their scopes, so no engine exists
// here.
TEST(EnginesInARow, WithoutAnEngineTheStaticAccessorsRefuseRatherThanKeepState) {
    EXPECT_THROW(Services::App(), std::logic_error);
    EXPECT_THROW(engine::gfx::Graphics::Backend(), std::logic_error);
    EXPECT_THROW(Camera::All(), std::logic_error);
}

}  // namespace

// Draws the pet's moments offscreen as the game binary would and writes them out to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/gfx/FramePresenter.h"
#include "engine/gfx/Graphics.h"
#include "engine/platform/Services.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "play/UITube.h"
#include "tests/pet/PetScene.h"

namespace {

// Drives real play scenes to a chosen moment and saves one frame of each as a PNG. The fixture
// puts an offscreen renderer under the scene, the tests step the scene until a condition holds,
// and Write steps once more and saves. No picture is compared with a reference, so the assertions
// mostly guard that the moment was reached and the file written.
constexpr int WIDTH = 360;  // the game window's portrait size
constexpr int HEIGHT = 640;

std::filesystem::path PictureFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "ballsort-pet-pictures";
    std::filesystem::create_directories(folder);
    return folder;
}

// Handed to the scene's engine before the scene is built; the engine keeps it until that scene is
// gone.
struct Drawing {
    std::shared_ptr<engine::sdl::SdlRenderBackend> backend =
        engine::sdl::SdlRenderBackend::CreateOffscreen(WIDTH, HEIGHT);
};

class PetPictures : public ::testing::Test {
protected:
    explicit PetPictures(int level = 5)
        : scene(level,
                [this](GameSave::Data&) { engine::gfx::Graphics::SetBackend(drawing.backend); }) {
        engine::Services::GetScreen().SetSize(WIDTH, HEIGHT);
        engine::FramePresenter::Install(scene.driver.Runner().GetEngine());
    }
    // A failed save ends only this function, since ASSERT returns from the function it stands in;
    // the test is still marked as failed.
    void Write(const std::string& name) {
        scene.driver.Step();
        const auto file = PictureFolder() / (name + ".png");
        ASSERT_TRUE(drawing.backend->SaveScreenPng(file));
        std::cout << "wrote " << file.string() << "\n";
    }

    // Must stay above scene: members are built in this order, and the lambda given to scene reads
    // drawing.backend. It is also destroyed after scene.
    Drawing drawing;
    PetScene scene;
};

TEST_F(PetPictures, TheHelpOnLevelFiveWithTheHandPressingATube) {
    ASSERT_TRUE(scene.driver.WaitForHint());
    scene.BuyHelpWithCoins();
    // The second move's source, pressed: the hand rests on the tube's centre mark.
    ASSERT_TRUE(scene.Until([&] { return scene.Game().CurrentNumberOfMoves() == 1; }));
    // Both conditions are needed, as the frame index alone could match while the hand is still
    // travelling to the tube.
    ASSERT_TRUE(
        scene.Until([&] { return scene.hand->FrameIndex() == 2 && !scene.hand->Moving(); }));
    const IndexMove next = *scene.pet->Move();
    const engine::Vector3 centre = scene.driver.Tube(next.fromTubeIndex).CenterPos();
    // EXPECT rather than ASSERT, so a misplaced hand still gets its picture.
    EXPECT_NEAR(scene.hand->GetGameObject().Position().x, centre.x, 1e-4);
    Write("help_level5");
}

TEST_F(PetPictures, TheCongratulationsUnderTheLevelCompleteScreen) {
    ASSERT_TRUE(scene.driver.WaitForHint());
    ASSERT_TRUE(scene.driver.PlayToTheWin());
    scene.driver.StepSeconds(5);
    Write("won_level5");
}

class PetScreenPictures : public PetPictures, public ::testing::WithParamInterface<const char*> {};

TEST_P(PetScreenPictures, TheBuyMovesScreen) {
    // Has to come after the fixture is built, because PetScene's constructor sets the language to
    // pt-BR.
    Translation::SetLanguage(GetParam());
    ASSERT_TRUE(scene.driver.WaitForHint());
    // Coins and a video are both supplied before the call, so either way of paying is open when
    // the screen appears.
    scene.Game().AddCoins(Pet::HELP_PRICE);
    scene.LoadVideo();
    scene.pet->OnCallPressed();
    ASSERT_TRUE(scene.Until([&] {
        return scene.buyMoves->panelAnim->GetState() == vesk::TweenAnimBase::State::COMPLETE;
    }));
    Write(std::string("buymoves_") + GetParam());
}

TEST_P(PetScreenPictures, TheRateUsPrompt) {
    Translation::SetLanguage(GetParam());
    // The counter is put at its threshold before the level is loaded, and that load brings up the
    // prompt.
    scene.Save().rateUsCounter = Pet::RATE_US_EVERY;
    scene.Game().LoadLevel(3);
    ASSERT_TRUE(scene.Until([&] {
        return scene.rateUs->panelAnim->GetState() == vesk::TweenAnimBase::State::COMPLETE;
    }));
    Write(std::string("rateus_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, PetScreenPictures, ::testing::Values("pt-BR", "en", "es"));

}  // namespace

// The headless play driver: the real main scene on a runner, with taps through the pointer router.
#include "tests/play/PlayDriver.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/gfx/Camera.h"
#include "engine/objects/Objects.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/Services.h"
#include "engine/sound/Audio.h"
#include "engine/sound/RecorderSoundBackend.h"
#include "monetisation/Ads.h"
#include "play/GameSave.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"
#include "scenes/MainScene.h"
#include "scenes/PlayerTap.h"
#include "tests/support/ScratchFolder.h"

// Builds the real main scene on a headless runner and plays it through pointer taps, so tests go
// through the same input path as a player. The constructor resets the process-wide save, loads the
// scene, subscribes to the controller's events and runs the first frame. From then on time moves
// only when a method steps the runner, while solves run on worker threads in real time. Hints come
// back through bestMoveEvent into lastHint_, which the hinted-move methods wait for and turn into
// taps.
const std::filesystem::path& PlayDriver::SaveFolder() {
    // A function-local static: the folder is made by the first call and shared by later drivers
    // until the process exits.
    static const ScratchFolder folder("ballsort-play-");
    return folder.Path();
}

PlayDriver::PlayDriver(int levelIndex, float frameSeconds,
                       const std::function<void(GameSave::Data&)>& prepare)
    : sound_(std::make_shared<engine::sound::RecorderSoundBackend>()), runner_(frameSeconds) {
    engine::sound::Audio::SetBackend(sound_);
    engine::Services::App().SetDataFolder(SaveFolder());
    GameSave& save = GameSave::Instance();
    // The instance outlives a driver, so whatever an earlier test left in it is replaced before
    // the scene reads it.
    save.data = GameSave::Data{};
    save.data.unlockedPets = {0};
    save.data.levelIndex = levelIndex;
    // Runs after the defaults and the level index are set, so it can override either of them.
    if (prepare) prepare(save.data);

    // The scene's adverts on the frame clock, so a test's steps decide when videos load and play
    // out.
    MainScene::Options options;
    // The options have to be registered before LoadScene, which builds the scene from them.
    options.setUpAds = [](Ads& ads) { ads.UseLocalProviderOnFrameClock(); };
    MainScene::Register(std::move(options));
    engine::SceneManager::Get().LoadScene(MainScene::NAME);
    game_ = engine::Objects::FindObjectOfType<UISortBallGame>();
    if (!game_) throw std::runtime_error("the main scene has no game controller");
    // Both handlers are added before the first frame, because that frame loads the saved level;
    // added later, they would miss its load event. A level load clears the old hint, which belongs
    // to another board.
    game_->levelLoadEvent.Add([this](int) { lastHint_.reset(); });
    game_->bestMoveEvent.Add([this](const std::vector<IndexMove>& moves) {
        lastHint_ = moves;
        hintThreads_.push_back(std::this_thread::get_id());
    });
    runner_.Step();  // the controller starts and loads the saved level
}

PlayDriver::~PlayDriver() {
    // The destructor's body runs before the members are destroyed, so Audio has let go of this
    // driver's recorder by the time runner_ goes.
    engine::sound::Audio::SetBackend(nullptr);
}

std::vector<std::string> PlayDriver::Sounds() const {
    std::vector<std::string> clips;
    for (const auto& played : sound_->History()) clips.push_back(played.clip);
    return clips;
}

void PlayDriver::ClearSounds() {
    sound_->ClearHistory();
}

UITube& PlayDriver::Tube(int index) {
    // An index out of range throws from at(); a tube that no longer exists gives null and is
    // reported by number.
    UITube* tube = game_->UiTubes().at(index).Get();
    if (!tube) throw std::runtime_error("tube " + std::to_string(index) + " is gone");
    return *tube;
}

UIBall& PlayDriver::TopBall(int tubeIndex) {
    // Balls are kept from bottom to top, so the last one is the top ball.
    const auto& balls = Tube(tubeIndex).Balls();
    if (balls.empty() || !balls.back())
        throw std::runtime_error("tube " + std::to_string(tubeIndex) + " is empty");
    return *balls.back();
}

void PlayDriver::Tap(int tubeIndex) {
    auto* camera = engine::Objects::FindObjectOfType<engine::Camera>();
    if (!camera) throw std::runtime_error("the main scene has no camera");
    // The router works in screen points, so the tube's world position goes through the camera
    // first.
    runner_.Tap(camera->WorldToScreenPoint(Tube(tubeIndex).CenterPos()));
}

void PlayDriver::TapElement(const engine::GameObject& element) {
    const std::optional<engine::Vector2> point = PlayerTap::ScreenPoint(element);
    if (!point)
        throw std::runtime_error("the element " + element.Name() + " is not on a canvas on screen");
    runner_.Tap(*point);
}

bool PlayDriver::Settle(int maxFrames) {
    auto still = [this] {
        for (const auto& tube : game_->UiTubes())
            for (const auto& ball : tube->Balls())
                if (ball && ball->Busy()) return false;
        return true;
    };
    // Checked once before stepping, so a board already at rest costs no frame.
    return still() || runner_.StepUntil(still, maxFrames);
}

bool PlayDriver::WaitForHint(int maxFrames) {
    auto ready = [this] { return lastHint_.has_value(); };
    if (ready()) return true;
    // Frames step far faster than real time, so maxFrames could run out while a worker is still
    // searching. The loop therefore waits on the clock, without stepping, until the solve ends or
    // two minutes pass; the frames after it only have to deliver the result.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (game_->IsSolving() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return runner_.StepUntil(ready, maxFrames);
}

bool PlayDriver::TapHintedMove() {
    if (!WaitForHint()) return false;
    // Copied because each tap runs a frame, and a level load or a new hint in that frame would
    // replace lastHint_ and leave a reference dangling.
    const IndexMove m = lastHint_->front();
    Tap(m.fromTubeIndex);
    Tap(m.toTubeIndex);
    return true;
}

testing::AssertionResult PlayDriver::PlayHintedMove() {
    if (!TapHintedMove()) return testing::AssertionFailure() << "no hint came";
    if (!Settle()) return testing::AssertionFailure() << "the ball did not land";
    return testing::AssertionSuccess();
}

testing::AssertionResult PlayDriver::PlayToTheWinningMove(int maxMoves) {
    for (int move = 1; move <= maxMoves && !game_->IsEndGame(); ++move) {
        if (!TapHintedMove())
            return testing::AssertionFailure() << "no hint came for move " << move;
        // Once the second tap has won the game there is no settling, which leaves the winning ball
        // in flight for the caller.
        if (!game_->IsEndGame() && !Settle())
            return testing::AssertionFailure() << "the ball of move " << move << " did not land";
    }
    if (!game_->IsEndGame())
        return testing::AssertionFailure() << "not won in " << maxMoves << " hinted moves";
    return testing::AssertionSuccess();
}

testing::AssertionResult PlayDriver::PlayToTheWin(int maxMoves) {
    // Returns the earlier failure as it is, so its message still names the move that went wrong.
    if (auto won = PlayToTheWinningMove(maxMoves); !won) return won;
    if (!Settle()) return testing::AssertionFailure() << "the winning ball did not land";
    return testing::AssertionSuccess();
}

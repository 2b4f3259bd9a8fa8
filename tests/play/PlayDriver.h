// Plays the main scene headless for tests: load a level, tap tubes and buttons like a pointer, step
// frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/IndexMove.h"
#include "engine/loop/HeadlessRunner.h"
#include "play/GameSave.h"

namespace engine::sound {
class RecorderSoundBackend;
}
class UIBall;
class UISortBallGame;
class UITube;

// The save file lives in a folder of its own for the whole test process (the saved game is a
// process-wide instance); each driver starts from a fresh saved state on the given level. The
// adverts come from the local provider on the frame clock (Ads::UseLocalProviderOnFrameClock).
class PlayDriver final {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    // `prepare` runs once the engine is made and before the scene starts: it may change the fresh
    // saved state (coins, records, language) or set the engine's services and backends.
    explicit PlayDriver(int levelIndex = 0, float frameSeconds = FRAME,
                        const std::function<void(GameSave::Data&)>& prepare = {});
    ~PlayDriver();
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    engine::HeadlessRunner& Runner() { return runner_; }
    UISortBallGame& Game() { return *game_; }
    UITube& Tube(int index);
    UIBall& TopBall(int tubeIndex);

    // A pointer press at the tube's centre mark, routed as the window's would be; runs one frame.
    void Tap(int tubeIndex);
    // A pointer press at the centre of an interface element, as drawn on its canvas; runs one
    // frame. Throws when the element is not laid out on an active canvas seen by a camera.
    void TapElement(const engine::GameObject& element);
    void Step(int frames = 1) { runner_.Step(frames); }
    void StepSeconds(double seconds) { runner_.StepSeconds(seconds); }
    // Steps until no ball is moving; false if they still move after maxFrames.
    bool Settle(int maxFrames = 600);
    // Steps until the level's solve has handed over its first hint; false after maxFrames. The
    // worker is waited for in real time (up to a generous bound) before any frame is stepped, so
    // the hint arrives on the next frame however slow or busy the machine is.
    bool WaitForHint(int maxFrames = 3000);
    // Waits for the hint, makes its first move with two taps as a player would and lets the ball
    // land. Fails, saying why, when no hint comes or the ball does not land.
    testing::AssertionResult PlayHintedMove();
    // Plays hinted moves until the level is won, its last ball landed; fails, saying at which
    // move and why, when a move fails or the level is not won in maxMoves moves.
    testing::AssertionResult PlayToTheWin(int maxMoves = 200);
    // The same, but returns as soon as the winning move's second tap has run, its ball in flight.
    testing::AssertionResult PlayToTheWinningMove(int maxMoves = 200);
    // The latest bestMoveEvent's moves since the last level load, if any.
    const std::optional<std::vector<IndexMove>>& LastHint() const { return lastHint_; }
    // The thread of every bestMoveEvent since the driver was made, the first frame's included.
    const std::vector<std::thread::id>& HintThreads() const { return hintThreads_; }

    // The clips played since the last ClearSounds, oldest first ("Sfx/click").
    std::vector<std::string> Sounds() const;
    void ClearSounds();

    // The process's save folder: made fresh on first use, removed when the process exits.
    static const std::filesystem::path& SaveFolder();

private:
    bool TapHintedMove();  // false when no hint comes

    std::shared_ptr<engine::sound::RecorderSoundBackend> sound_;
    engine::HeadlessRunner runner_;
    UISortBallGame* game_ = nullptr;
    std::optional<std::vector<IndexMove>> lastHint_;
    std::vector<std::thread::id> hintThreads_;
};

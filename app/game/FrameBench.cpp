// Measuring the game's frames: CPU per frame at rest on each screen, and the frames of play.
#include "app/game/FrameBench.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <system_error>
#include <tuple>

#include "core/IndexMove.h"
#include "core/SortBallGameLevelGenerator.h"
#include "engine/gfx/FramePresenter.h"
#include "engine/gfx/Graphics.h"
#include "engine/loop/Engine.h"
#include "engine/objects/Objects.h"
#include "engine/platform/Services.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "monetisation/Ads.h"
#include "play/UIBall.h"
#include "play/UISortBallGame.h"
#include "play/UITube.h"
#include "scenes/ScreenOpeners.h"
#include "scenes/ScreenOpening.h"
#include "scenes/StartGame.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Frames after the board or a screen is up before measuring: the last fades and falls end.
constexpr int kSettleFrames = 120;
// The most frames to wait for a screen, or for what a frame of play waits for.
constexpr int kMostWaitFrames = ScreenOpening::MOST_FRAMES;
// The moves played on each level of the scripted play.
constexpr int kPlayMoves = 3;

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A save folder of the run's own, gone with it.
class SaveFolder final {
public:
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ballsort-bench-XXXXXX");
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~SaveFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Frame times in milliseconds, with the figures the bench prints.
struct Samples {
    std::vector<double> ms;

    double Median() const {
        if (ms.empty()) return 0.0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double Worst() const { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }
};

std::string Ms(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", ms);
    return text;
}

UISortBallGame* Game() {
    return engine::Objects::FindObjectOfType<UISortBallGame>();
}

// The level is loaded, its solve is over and no ball is on its way.
bool BoardAtRest(int level) {
    const UISortBallGame* game = Game();
    if (!game || game->CurrentLevelIndex() != level || game->IsSolving()) return false;
    for (const auto& tube : game->UiTubes()) {
        if (!tube) return false;
        for (const auto& ball : tube->Balls())
            if (ball && ball->Busy()) return false;
    }
    return true;
}

// The game started offscreen as the game binary starts it; `body` runs its frames. False, with a
// line on the error stream, when it cannot start.
bool WithGame(const FrameBench::Options& o, const GameStartOptions& start,
              const std::function<void(engine::Engine&)>& body) {
    auto backend = engine::sdl::SdlRenderBackend::CreateOffscreen(o.width, o.height);
    if (!backend) return false;
    engine::Engine engine;
    engine::gfx::Graphics::SetBackend(backend);
    engine::Services::SetClipboard(std::make_unique<engine::sdl::SdlClipboard>());
    engine::Services::GetScreen().SetSize(o.width, o.height);
    engine::FramePresenter::Install(engine);
    Ads::Defaults().enabled = false;
    Ads::Defaults().onFrameClock = true;  // the frames are stepped, not waited for
    if (const auto why = StartGame(start)) {
        std::cerr << "ballsort: " << *why << "\n";
        return false;
    }
    body(engine);
    return true;
}

// Steps until `ready` holds; false after kMostWaitFrames.
bool StepUntil(engine::Engine& engine, const std::function<bool()>& ready) {
    for (int i = 0; i < kMostWaitFrames; ++i) {
        if (ready()) return true;
        engine.Step(kFrameSeconds);
    }
    return ready();
}

// Process CPU of each of `frames` frames, once the screen (or, without one, the board) is up.
std::optional<Samples> RestFrames(const FrameBench::Options& o, const SaveFolder& folder, int level,
                                  const std::optional<std::string>& screen) {
    std::optional<Samples> samples;
    const bool started =
        WithGame(o, {folder.Path(), level, screen, o.language}, [&](engine::Engine& engine) {
            const bool up = StepUntil(engine, [&] {
                return BoardAtRest(level) &&
                       (!screen || ScreenOpening::IsOpen() || ScreenOpening::Failed());
            });
            if (!up || (screen && !ScreenOpening::IsOpen())) return;
            for (int i = 0; i < kSettleFrames; ++i) engine.Step(kFrameSeconds);
            Samples s;
            s.ms.reserve(static_cast<std::size_t>(o.frames));
            for (int i = 0; i < o.frames; ++i) {
                const double before = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
                engine.Step(kFrameSeconds);
                s.ms.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - before);
            }
            samples = std::move(s);
        });
    if (started && !samples)
        std::cerr << "ballsort: " << (screen ? "the screen \"" + *screen + "\"" : "the board")
                  << " of level " << level << " did not come up\n";
    return samples;
}

// The frames of play, by what the frame did: main-thread CPU and real time.
struct PlayFigures {
    struct Kind {
        const char* name;
        Samples cpu;
        Samples wall;
    };
    Kind kinds[4] = {{"level load", {}, {}}, {"move", {}, {}}, {"undo", {}, {}}, {"hint", {}, {}}};
};

// One frame of play: `act` (the player's or the game's call) and the engine's step, timed as
// one.
void PlayFrame(engine::Engine& engine, PlayFigures::Kind& kind, const std::function<void()>& act) {
    const double cpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double wall = WallMs();
    if (act) act();
    engine.Step(kFrameSeconds);
    kind.cpu.ms.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - cpu);
    kind.wall.ms.push_back(WallMs() - wall);
}

// Frames of `kind` until `done`; false after kMostWaitFrames.
bool PlayUntil(engine::Engine& engine, PlayFigures::Kind& kind, const std::function<bool()>& done) {
    for (int i = 0; i < kMostWaitFrames; ++i) {
        if (done()) return true;
        PlayFrame(engine, kind, {});
    }
    return done();
}

// Each level: its load, the frames of its solve, kPlayMoves moves of the hint tapped on the tubes
// (each tap a frame, then the flight), an undo and a hint asked for.
bool PlayLevels(engine::Engine& engine, const std::vector<int>& levels, PlayFigures& figures) {
    PlayFigures::Kind& load = figures.kinds[0];
    PlayFigures::Kind& move = figures.kinds[1];
    PlayFigures::Kind& undo = figures.kinds[2];
    PlayFigures::Kind& hint = figures.kinds[3];
    if (!StepUntil(engine, [&] { return Game() != nullptr; })) return false;
    UISortBallGame& game = *Game();
    std::vector<IndexMove> lastHint;
    const engine::ListenerId listener =
        game.bestMoveEvent.Add([&](const std::vector<IndexMove>& moves) { lastHint = moves; });
    bool ok = true;
    for (std::size_t i = 0; ok && i < levels.size(); ++i) {
        const int level = levels[i];
        lastHint.clear();
        if (i > 0) PlayFrame(engine, load, [&] { game.LoadLevel(level); });
        ok = PlayUntil(engine, load, [&] { return BoardAtRest(level) && !lastHint.empty(); });
        for (int m = 0; ok && m < kPlayMoves; ++m) {
            const IndexMove next = lastHint.front();
            PlayFrame(engine, move, [&] { game.UiTubes().at(next.fromTubeIndex)->OnClick(false); });
            PlayFrame(engine, move, [&] { game.UiTubes().at(next.toTubeIndex)->OnClick(false); });
            ok = PlayUntil(engine, move, [&] { return BoardAtRest(level) && !lastHint.empty(); });
        }
        if (!ok) break;
        PlayFrame(engine, undo, [&] { game.Undo(); });
        ok = PlayUntil(engine, undo, [&] { return BoardAtRest(level); });
        PlayFrame(engine, hint, [&] { game.ShowNextBestMove(); });
        if (!ok || lastHint.empty() || game.CurrentNumberOfMoves() != kPlayMoves - 1) ok = false;
    }
    game.bestMoveEvent.Remove(listener);
    return ok;
}

int RunPlay(const FrameBench::Options& o, const SaveFolder& folder) {
    const std::vector<int> levels = FrameBench::BiggestLevels(FrameBench::PLAY_LEVELS);
    if (levels.empty()) return 1;
    PlayFigures figures;
    bool played = false;
    const bool started =
        WithGame(o, {folder.Path(), levels.front(), std::nullopt, o.language},
                 [&](engine::Engine& engine) { played = PlayLevels(engine, levels, figures); });
    if (!started) return 1;
    if (!played) {
        std::cerr << "ballsort: the scripted play did not go through\n";
        return 1;
    }
    std::cout << "scripted play of the " << levels.size()
              << " biggest levels, main-thread CPU and real time per frame:\n";
    double worstCpu = 0.0;
    double worstWall = 0.0;
    for (const PlayFigures::Kind& k : figures.kinds) {
        std::cout << "  " << k.name << ": " << k.cpu.ms.size() << " frames, median "
                  << Ms(k.cpu.Median()) << " CPU, worst " << Ms(k.cpu.Worst()) << " CPU, "
                  << Ms(k.wall.Worst()) << " real\n";
        worstCpu = std::max(worstCpu, k.cpu.Worst());
        worstWall = std::max(worstWall, k.wall.Worst());
    }
    std::cout << "worst frame of play: " << Ms(worstCpu) << " CPU, " << Ms(worstWall)
              << " real (target " << Ms(FrameBench::PLAY_FRAME_MS) << ")\n";
    return 0;
}

}  // namespace

std::vector<int> FrameBench::BiggestLevels(int count) {
    const auto& recipes = SortBallGameLevelGenerator::Instance().Levels();
    std::vector<int> order(recipes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    auto size = [&](int i) {
        const auto& r = recipes[static_cast<std::size_t>(i)];
        return std::make_tuple(r.colors + r.emptyTubes, r.colors, r.bestMoveCount);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return size(a) > size(b); });
    order.resize(std::min(order.size(), static_cast<std::size_t>(std::max(0, count))));
    return order;
}

int FrameBench::Run(const Options& o) {
    // The saved game is the process's: one folder serves every run of the game.
    const SaveFolder folder;
    if (folder.Path().empty()) {
        std::cerr << "ballsort: cannot make a save folder for the bench\n";
        return 1;
    }
    if (o.play) return RunPlay(o, folder);
    std::optional<int> level = o.level;
    if (!level) {
        const std::vector<int> biggest = BiggestLevels(1);
        if (biggest.empty()) return 1;
        level = biggest.front();
    }
    std::vector<std::optional<std::string>> screens;
    if (o.screen) {
        screens.emplace_back(o.screen);
    } else {
        screens.emplace_back(std::nullopt);
        for (const ScreenOpener& opener : ScreenOpeners::All()) screens.emplace_back(opener.name);
    }
    std::cout << "process CPU per frame over " << o.frames << " frames of level " << *level << " ("
              << o.width << " x " << o.height << ", software renderer; target " << Ms(REST_FRAME_MS)
              << "):\n";
    int result = 0;
    for (const auto& screen : screens) {
        const std::optional<Samples> samples = RestFrames(o, folder, *level, screen);
        if (!samples) {
            result = 1;
            continue;
        }
        std::cout << "  " << (screen ? *screen : std::string("board")) << ": median "
                  << Ms(samples->Median()) << ", worst " << Ms(samples->Worst()) << "\n";
    }
    return result;
}

// The game binary: the game (or the engine's showcase), in a window or rendered offscreen to a
// picture.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game/FrameBench.h"
#include "app/game/Showcase.h"
#include "core/Log.h"
#include "core/StartupTrace.h"
#include "engine/gfx/FramePresenter.h"
#include "engine/gfx/Graphics.h"
#include "engine/loop/Engine.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Services.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlFrameLoop.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sound/Audio.h"
#include "monetisation/Ads.h"
#include "play/GameSave.h"
#include "play/GuardedRun.h"
#include "scenes/ScreenOpening.h"
#include "scenes/Soak.h"
#include "scenes/StartGame.h"

namespace {

// The one-line form that Refuse appends to its message, so that a refusal stays on a single line.
// kUsage holds the same synopsis broken over lines for --help, and nothing ties the two together:
// an option added to Parse has to be written into both by hand.
constexpr const char* kUsageLine =
    "usage: ballsort [--data-dir DIR] [--level N] [--open SCREEN] [--lang CODE] [--no-ads] "
    "[--demo] "
    "[--screenshot FILE] [--frames N] [--window WxH] [--soak N] [--bench-frames N] "
    "[--bench-play] [--help] [--version]";
constexpr const char* kUsage =
    "usage: ballsort [--data-dir DIR] [--level N] [--open SCREEN] [--lang CODE] [--no-ads] "
    "[--demo]\n"
    "                [--screenshot FILE] [--frames N] [--window WxH] [--soak N] [--bench-frames "
    "N]\n"
    "                [--bench-play] [--help] [--version]\n"
    "  --data-dir DIR     keep the save file in DIR instead of the player's data folder\n"
    "  --level N          start on level index N (0 is the first level) instead of the saved one\n"
    "  --open SCREEN      once the level is on the board, open a screen as a player would\n"
    "                     (menu, settings, buymoves, rateus, levels, skins, pets; complete\n"
    "                     plays the level to its win first); a screenshot is taken once it\n"
    "                     has faded in\n"
    "  --lang CODE        play in this language (pt-BR, en, es), kept as the settings menu keeps "
    "it\n"
    "  --no-ads           no banner; rewarded videos grant their reward at once\n"
    "  --demo             show the engine's showcase scene instead of the game\n"
    "  --screenshot FILE  render offscreen at a fixed time step and write the last frame as PNG\n"
    "  --frames N         frames to run: before the screenshot (default 60; with --open, after\n"
    "                     the screen has opened, default 0: however many frames it takes to open\n"
    "                     are not counted), or in the window before it closes by itself (default:\n"
    "                     until it is closed)\n"
    "  --window WxH       the window's (or the picture's) size in pixels for this run, e.g. "
    "1280x720\n"
    "                     (default: the window as it was left, at first 360x640, a phone's\n"
    "                     portrait shape; the picture 360x640)\n"
    "  --soak N           play N levels in a row headless, from --level (default 3), each won by\n"
    "                     the pet's help, adverts off, in a save folder of its own; prints levels\n"
    "                     won, frames, resident size and warnings, and fails unless all is well\n"
    "  --bench-frames N   measure the process CPU of N frames (median and worst) on the board\n"
    "                     of --level (default: the biggest level) and on each screen, or on\n"
    "                     the --open screen alone; offscreen at the --window size, adverts\n"
    "                     off, a save of its own\n"
    "  --bench-play       play the 20 biggest levels (load, moves, an undo, a hint each) and\n"
    "                     print the worst main-thread frame of each kind of action\n"
    "  --help             show this text\n"
    "  --version          show the game's name and version\n";
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Applies to --screenshot when --frames is absent. With --open the default is 0 instead, because
// the frames spent opening the screen are stepped separately.
constexpr int kDefaultScreenshotFrames = 60;
constexpr int kWidth = 360;  // a portrait 9:16 window, twice the pixel canvas
constexpr int kHeight = 640;
// Smaller than the pixel canvas cannot show it; larger than any display's texture limit fails.
constexpr int kLeastSide = engine::WindowPlacement::LEAST_SIDE;
constexpr int kMostSide = engine::WindowPlacement::MOST_SIDE;

// The default member values double as the fallback size: each mode calls value_or(WindowSize{}),
// so a run without --window gets 360 by 640.
struct WindowSize {
    int width = kWidth;
    int height = kHeight;
};

// The optional fields keep "not given" apart from a given value, since the default depends on the
// mode. An empty frames, for example, means 60 frames for a plain screenshot, 0 after --open, and
// is passed on empty to the window's loop.
struct Options {
    bool demo = false;
    bool noAds = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> screenshot;
    std::optional<int> frames;
    std::optional<int> soak;
    std::optional<WindowSize> window;
    std::optional<int> benchFrames;
    bool benchPlay = false;
    GameStartOptions game;
};

// One line on the error stream for a command line we cannot run.
std::nullopt_t Refuse(const std::string& why) {
    // Returns nullopt so that a caller with an optional result can print and give up in one
    // statement, return Refuse(...). Run then turns the empty options into exit code 2.
    std::cerr << "ballsort: " << why << "; " << kUsageLine << "\n";
    return std::nullopt;
}

// The whole text as a decimal int, or nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 with end
    // short of the text and is rejected here. Empty text, a leading space or plus sign and a value
    // too large for int fail as well. "-3" is accepted, so callers that need a lower limit test it
    // themselves.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "WxH" with both sides within the sizes a window can take, or nothing.
std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    // Splits at the first lower-case x: "1280x720" gives 1280 and 720. In "1280x720x2" the second
    // part is "720x2", which WholeNumber rejects, and "x720" fails on its empty first part.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = WholeNumber(text.substr(0, x));
    const auto height = WholeNumber(text.substr(x + 1));
    // Both limits are allowed values, matching the "to" in the refusal text.
    const auto fits = [](int side) { return side >= kLeastSide && side <= kMostSide; };
    if (!width || !height || !fits(*width) || !fits(*height)) return std::nullopt;
    return WindowSize{*width, *height};
}

// Works in two stages: the loop reads the arguments from left to right, then the checks below it
// look at the finished set, so conflicts are found whatever order the options came in. An option
// given twice keeps its last value. A faulty argument is refused even beside --help, because help
// is only acted on in Run.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        // A view into argv, which lasts as long as the program; values that go into the options
        // are copied into strings of their own.
        const std::string_view a = argv[i];
        if (a == "--demo") {
            o.demo = true;
        } else if (a == "--no-ads") {
            o.noAds = true;
        } else if (a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--bench-play") {
            o.benchPlay = true;
        } else if (a == "--screenshot") {
            // Whatever follows is taken as the value, even if it looks like an option:
            // "--screenshot --demo" writes to a file named --demo. Only a missing or empty value
            // is refused.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                return Refuse("--screenshot needs a file name");
            }
            o.screenshot = argv[++i];
        } else if (a == "--data-dir") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                return Refuse("--data-dir needs a folder");
            }
            o.game.dataDir = argv[++i];
        } else if (a == "--open" || a == "--lang") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                return Refuse(std::string(a) +
                              (a == "--open" ? " needs a screen name" : " needs a language code"));
            }
            (a == "--open" ? o.game.openScreen : o.game.language) = argv[++i];
        } else if (a == "--window") {
            // A missing value becomes empty text, which ParseWindowSize rejects, so both cases
            // share one refusal. The index moves past the value only once it has been accepted.
            const std::string_view size = i + 1 < argc ? argv[i + 1] : "";
            o.window = ParseWindowSize(size);
            if (!o.window) {
                return Refuse("--window takes a size WxH, each side " + std::to_string(kLeastSide) +
                              " to " + std::to_string(kMostSide) + " pixels, not \"" +
                              std::string(size) + "\"");
            }
            ++i;
        } else if (a == "--soak" || a == "--bench-frames") {
            const bool soak = a == "--soak";
            // A missing value, text that is no number and a number below 1 all end in the same
            // refusal.
            const auto value = i + 1 < argc ? WholeNumber(argv[i + 1]) : std::nullopt;
            if (!value || *value < 1) {
                return Refuse(std::string(a) + " takes a number of " +
                              (soak ? "levels" : "frames") + " of at least 1");
            }
            (soak ? o.soak : o.benchFrames) = *value;
            ++i;
        } else if (a == "--level" || a == "--frames") {
            if (i + 1 >= argc) {
                return Refuse(std::string(a) + " needs a number");
            }
            const std::string_view n = argv[++i];
            const auto value = WholeNumber(n);
            if (a == "--level") {
                // Only the form is tested here: -1 passes, unlike for --frames, where the lower
                // limit is part of the test.
                if (!value)
                    return Refuse("--level takes a level index, not \"" + std::string(n) + "\"");
                o.game.level = *value;
            } else {
                if (!value || *value < 1) {
                    return Refuse("--frames takes a whole number of at least 1, not \"" +
                                  std::string(n) + "\"");
                }
                o.frames = *value;
            }
        } else {
            return Refuse("unknown argument \"" + std::string(a) + "\"");
        }
    }
    if (o.demo && (o.game.openScreen || o.game.language)) {
        return Refuse("--open and --lang are for the game, not for --demo");
    }
    if (o.soak) {
        if (o.demo || o.screenshot || o.game.openScreen || o.game.dataDir || o.window)
            return Refuse("--soak runs by itself, with --level at most");
        // Soak::Check answers with the reason for refusing, empty when there is none. It gets the
        // same pair of first level and count that Run later hands to Soak::Run, so the two
        // fallbacks for a missing --level must stay alike.
        const std::string why =
            Soak::Check({o.game.level.value_or(Soak::FIRST_LEVEL_INDEX), *o.soak});
        if (!why.empty()) return Refuse(why);
    }
    if ((o.benchFrames || o.benchPlay) &&
        (o.demo || o.screenshot || o.soak || o.game.dataDir || (o.benchFrames && o.benchPlay)))
        return Refuse(
            "--bench-frames and --bench-play run by themselves, with --level, --open, --lang and "
            "--window at most");
    // Skipped for --help and --version, so both still answer when the game itself could not start,
    // and for --demo, which does not call StartGame. For the other modes the refusal comes before
    // a window or renderer is created.
    if (!o.demo && !o.help && !o.version) {
        if (const auto refusal = CheckGameStart(o.game)) {
            if (refusal->cause == GameStartRefusal::Cause::OPTIONS) return Refuse(refusal->why);
            // A damaged install, not a mistake in the command line: no usage line.
            std::cerr << "ballsort: " << refusal->why << "\n";
            return std::nullopt;
        }
    }
    return o;
}

// False, after one line on the error stream, when the game cannot start.
bool StartScene(const Options& o) {
    // Ads::Defaults() is shared state, so it is set before StartGame brings the game up.
    if (o.noAds) Ads::Defaults().enabled = false;
    if (!o.demo) {
        // The result is a reason for failure: holding a value means the game did not start, and an
        // empty one means success.
        if (const auto why = StartGame(o.game)) {
            std::cerr << "ballsort: " << *why << "\n";
            return false;
        }
        return true;
    }
    // The scene is loaded by name, so its builder has to be registered first.
    engine::SceneManager::Get().Register(Showcase::SCENE_NAME, &Showcase::Build);
    engine::SceneManager::Get().LoadScene(Showcase::SCENE_NAME);
    return true;
}

// Renders without a window and returns the exit code: 2 when the scene cannot start, 1 when the
// renderer cannot be made, the --open screen does not open or the PNG is not written, and 0 once
// the picture is saved.
int Screenshot(const Options& o) {
    const WindowSize size = o.window.value_or(WindowSize{});
    auto backend = engine::sdl::SdlRenderBackend::CreateOffscreen(size.width, size.height);
    if (!backend) {
        return 1;
    }
    // Frames come as fast as they draw: the adverts count them, so that the picture after N
    // frames is the same on a fast and a slow machine.
    Ads::Defaults().onFrameClock = true;
    // Declared outside the block because the exit code is worked out after the engine in it has
    // been destroyed.
    bool saved = false;
    bool failed = false;
    bool started = false;
    {
        // The engine holds the backend and drops it after the scene's sprites and fonts.
        engine::Engine engine;
        engine::gfx::Graphics::SetBackend(backend);
        engine::Services::SetClipboard(std::make_unique<engine::sdl::SdlClipboard>());
        // There is no window to take a size from, so the screen is told the picture's size before
        // the scene is built.
        engine::Services::GetScreen().SetSize(size.width, size.height);
        engine::FramePresenter::Install(engine);
        started = StartScene(o);
        failed = !started;
        // Without --open this is the whole run: 60 frames, or N with --frames N. With --open it is
        // replaced below, so "--open menu --frames 10" steps ten frames after the menu has opened.
        int frames = o.frames.value_or(kDefaultScreenshotFrames);
        if (started && o.game.openScreen) {
            // However long the screen takes to open, within its own budget; --frames counts on
            // from there.
            for (int frame = 0; frame < ScreenOpening::MOST_FRAMES && !ScreenOpening::IsOpen() &&
                                !ScreenOpening::Failed();
                 ++frame)
                engine.Step(kFrameSeconds);
            // The loop ends when the screen is open, when opening has failed or when the budget is
            // spent; only the first counts as success, and the other two share this message.
            if (!ScreenOpening::IsOpen()) {
                std::cerr << "ballsort: the screen \"" << *o.game.openScreen
                          << "\" did not open within " << ScreenOpening::MOST_FRAMES << " frames\n";
                failed = true;
            }
            // With 0 the loop below does nothing, and the picture is the frame on which the screen
            // reported itself open.
            frames = o.frames.value_or(0);
        }
        for (int i = 0; !failed && i < frames; ++i) engine.Step(kFrameSeconds);
        // After a failure SaveScreenPng is not called, so a picture already at that path stays as
        // it was.
        saved = !failed && backend->SaveScreenPng(*o.screenshot);
    }
    if (saved) {
        Log::Info("Wrote " + *o.screenshot);
    }
    if (!started) return 2;
    return saved ? 0 : 1;
}

// Beside the save: in the folder --data-dir names, else in the player's data folder.
std::filesystem::path PlacementFile(const Options& o) {
    // A local Application, since the path is needed before the engine is created.
    engine::Application app;
    if (o.game.dataDir) app.SetDataFolder(*o.game.dataDir);
    // The parts are joined with a plain +, which adds no separator, so one of them has to bring
    // it.
    return app.DataFolder() + engine::WindowPlacement::FILE_NAME;
}

// Runs the game on screen. The window is opened first and declared outside the engine's block, so
// it outlives the engine that draws through its backend and can still be asked for its placement
// afterwards. Returns 1 when no window opens, 2 when the scene cannot start and 0 otherwise.
int Window(const Options& o) {
    // Comes before the window and the engine, so that start-up is covered as well as the frame
    // loop.
    engine::QuitSignals::Install();
    // The game's window opens as it was left, unless --window sizes it for this run alone.
    const bool remembered = !o.window && !o.demo;
    // Left empty when the placement is not remembered; both uses of the path are under the same
    // condition.
    const std::filesystem::path placementFile = remembered ? PlacementFile(o) : "";
    const WindowSize size = o.window.value_or(WindowSize{});
    engine::WindowPlacement placement = engine::WindowPlacement::Sized(size.width, size.height);
    if (remembered) {
        placement = engine::WindowPlacement::Read(placementFile);
        // A placement read without a size, as on a first run, gets 360 by 640; whatever else was
        // read is kept.
        if (!placement.size) placement.size = {size.width, size.height};
    }
    auto window = engine::sdl::SdlWindow::Open("ballsort", placement);
    if (!window) {
        return 1;
    }
    bool started = false;
    {
        engine::Engine engine;
        engine::gfx::Graphics::SetBackend(window->Backend());
        // Having no mixer is not an error: no sound backend is set and start-up goes on.
        if (auto mixer = engine::sdl::SdlMixerBackend::Create()) {
            engine::sound::Audio::SetBackend(mixer);
        }
        StartupTrace::Step("audio");
        engine::Services::SetClipboard(std::make_unique<engine::sdl::SdlClipboard>());
        engine::FramePresenter::Install(engine);
        engine::Services::GetScreen().SetFullScreen(window->IsFullScreen());
        // One poll before the scene is built. Unlike Screenshot, this path sets no size itself;
        // the pump is handed the window and the screen together.
        engine::sdl::SdlEventPump::Poll(*window, engine.GetInput(), engine::Services::GetScreen());
        started = StartScene(o);
        if (started) engine::sdl::SdlFrameLoop::Run(*window, engine, o.frames);
        // Closed, or asked to end: whatever the game holds now is kept.
        if (const GameSave* save = GameSave::IfMade()) save->Save();
    }
    // A run with --window or --demo skips this, so a size chosen for one run does not replace the
    // remembered one. It is written even when the scene did not start.
    if (remembered) window->Placement().Write(placementFile);
    return started ? 0 : 2;
}

// Picks one mode and returns its exit code. The order of the tests is the order of precedence:
// help, version, soak, bench, screenshot, and the window when nothing else was asked for.
// "--version --screenshot a.png" therefore prints the version and draws nothing.
int Run(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        return 2;
    }
    if (options->help) {
        std::cout << kUsage;
        return 0;
    }
    if (options->version) {
        const engine::Application app;
        std::cout << app.ProductName() << " " << app.Version() << "\n";
        return 0;
    }
    if (options->soak) {
        Ads::Defaults().onFrameClock = true;  // headless frames, as fast as they run
        const Soak::Report report =
            Soak::Run({options->game.level.value_or(Soak::FIRST_LEVEL_INDEX), *options->soak});
        std::cout << report.Text();
        return report.Passed() ? 0 : 1;
    }
    if (options->benchFrames || options->benchPlay) {
        const WindowSize size = options->window.value_or(WindowSize{});
        // Filled by position, so the order must follow the fields of FrameBench::Options; swapping
        // width and height, both int, would still compile. The frame count is 0 for --bench-play,
        // whose scripted play does not read it.
        return FrameBench::Run({options->benchFrames.value_or(0), options->game.level,
                                options->game.openScreen, options->game.language,
                                options->benchPlay, size.width, size.height});
    }
    return options->screenshot ? Screenshot(*options) : Window(*options);
}

}  // namespace

int main(int argc, char** argv) {
    StartupTrace::Step("main");
    // The whole run, reading the arguments included, happens inside GuardedRun, and its result is
    // the exit code of the process.
    return GuardedRun::Run([argc, argv] { return Run(argc, argv); });
}

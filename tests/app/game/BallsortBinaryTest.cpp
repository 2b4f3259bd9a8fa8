// The game binary run as a player or a script would: the showcase picture, bad arguments, a window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::gfx::Color32;

struct Outcome {
    int exitCode = -1;
    std::string errors;  // what it wrote on the error stream
    std::string output;  // what it wrote on the output stream
};

std::string TakeFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    fs::remove(file);
    return text.str();
}

std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs `prefix` (environment settings, a wrapper) and the binary with its arguments; a run
// that would not end (a window left open) is stopped after a minute and fails.
Outcome RunBinary(const std::string& prefix, const std::vector<std::string>& args) {
    const ScratchFolder scratch("ballsort-binary-");
    const fs::path errors = scratch / "run.err";
    const fs::path output = scratch / "run.out";
    std::string command = prefix + " timeout 60 " + Quoted(BALLSORT_BINARY);
    for (const auto& a : args) command += " " + Quoted(a);
    command += " >" + Quoted(output.string()) + " 2>" + Quoted(errors.string());
    const int status = std::system(command.c_str());
    Outcome o;
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.errors = TakeFile(errors);
    o.output = TakeFile(output);
    return o;
}

// The picture's pixels, drawn one to one onto an offscreen screen of its size.
std::vector<Color32> ReadPng(const fs::path& file, int width, int height) {
    auto backend = engine::sdl::SdlRenderBackend::CreateOffscreen(width, height);
    const auto picture = backend->LoadTexture(file);
    if (!picture || picture->Width() != width || picture->Height() != height) return {};
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const engine::Color white = engine::Color::White();
    const engine::gfx::Vertex quad[4] = {
        {0, 0, 0, 0, white}, {w, 0, 1, 0, white}, {w, h, 1, 1, white}, {0, h, 0, 1, white}};
    backend->Fill({0, 0, width, height}, engine::Color::Clear());
    backend->DrawQuad(picture.get(), quad);
    return backend->ReadPixels();
}

// How many pixels of the region x0..x1, y0..y1 match.
template <typename Match>
int Count(const std::vector<Color32>& px, int width, int x0, int y0, int x1, int y1, Match match) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += match(px[static_cast<std::size_t>(y) * width + x]) ? 1 : 0;
    return n;
}

TEST(BallsortBinary, TheDemoScreenshotIsAPortraitPictureOfTheShowcase) {
    const ScratchFolder dir("ballsort-demo-");
    const fs::path file = dir / "demo.png";
    const Outcome o = RunBinary("", {"--demo", "--screenshot", file.string(), "--frames", "3"});
    ASSERT_EQ(o.exitCode, 0) << o.errors;
    const auto px = ReadPng(file, 360, 640);
    ASSERT_FALSE(px.empty()) << "not a 360 × 640 PNG";

    const Color32 background{41, 46, 66, 255};  // the camera's clear colour
    EXPECT_EQ(px[10 * 360 + 10], background);
    const auto green = [](Color32 c) { return c.g > 150 && c.r < 120 && c.b < 150; };
    const auto white = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    const auto red = [](Color32 c) { return c.r > 150 && c.g < 80 && c.b < 80; };
    EXPECT_GT(Count(px, 360, 190, 560, 350, 620, green), 2000) << "the green button, bottom right";
    EXPECT_GT(Count(px, 360, 20, 320, 340, 520, white), 500) << "the message in its panel";
    EXPECT_GT(Count(px, 360, 60, 60, 100, 100, red), 200) << "the first ball, top left";
}

TEST(BallsortBinary, AWideWindowShowsThePortraitViewInTheMiddleWithBarsAtTheSides) {
    const ScratchFolder dir("ballsort-wide-");
    const fs::path file = dir / "wide.png";
    const Outcome o = RunBinary(
        "", {"--demo", "--window", "1280x720", "--screenshot", file.string(), "--frames", "3"});
    ASSERT_EQ(o.exitCode, 0) << o.errors;
    const auto px = ReadPng(file, 1280, 720);
    ASSERT_FALSE(px.empty()) << "not a 1280 × 720 PNG";
    // The 9:16 view is 405 pixels wide in the middle: the camera's clear colour there, none in
    // the bars either side.
    const Color32 background{41, 46, 66, 255};
    const auto isBackground = [&](Color32 c) { return c == background; };
    EXPECT_GT(Count(px, 1280, 440, 0, 840, 40, isBackground), 8000) << "the view in the middle";
    EXPECT_EQ(Count(px, 1280, 0, 0, 430, 720, isBackground), 0) << "the left bar";
    EXPECT_EQ(Count(px, 1280, 850, 0, 1280, 720, isBackground), 0) << "the right bar";
}

// Pixels of the bottom strip of a picture of level 3 after `frames` frames that differ clearly
// from the dark backdrop.
int BannerPixels(const fs::path& dir, int frames, bool noAds) {
    const fs::path file =
        dir / ("banner-" + std::to_string(frames) + (noAds ? "-off" : "") + ".png");
    std::vector<std::string> args = {"--data-dir", dir.string() + "/",    "--level",
                                     "3",          "--screenshot",        file.string(),
                                     "--frames",   std::to_string(frames)};
    if (noAds) args.push_back("--no-ads");
    const Outcome o = RunBinary("", args);
    EXPECT_EQ(o.exitCode, 0) << o.errors;
    const auto px = ReadPng(file, 360, 640);
    EXPECT_FALSE(px.empty());
    const auto bright = [](Color32 c) { return c.r + c.g + c.b > 300; };
    return px.empty() ? -1 : Count(px, 360, 0, 600, 360, 640, bright);
}

// The advert provider counts the pictures' frames: it starts after 0.5 s and loads the banner
// 0.3 s later, 48 frames, however fast the frames are drawn.
TEST(BallsortBinary, TheBannerShowsAtTheBottomUnlessAdvertsAreSwitchedOff) {
    const ScratchFolder scratch("ballsort-ads-");
    EXPECT_GT(BannerPixels(scratch.Path(), 60, false), 500) << "the house banner";
    EXPECT_EQ(BannerPixels(scratch.Path(), 60, true), 0) << "no banner with --no-ads";
}

// On real time a slow machine (a sanitizer build, a busy host) would show the banner earlier in
// the frames than a fast one does.
TEST(BallsortBinary, ThePictureBeforeTheBannerLoadsHasNoBannerHoweverSlowTheFrames) {
    const ScratchFolder scratch("ballsort-ads-early-");
    EXPECT_EQ(BannerPixels(scratch.Path(), 45, false), 0) << "0.75 s of frames: not loaded yet";
}

// The board of level 3 in a phone-shaped picture, from a save holding `coins`.
std::vector<Color32> BoardWithCoins(const fs::path& dir, std::int64_t coins) {
    const fs::path data = dir / std::to_string(coins);
    fs::create_directories(data);
    std::ofstream(data / "save.json")
        << R"({"levelIndex": 3, "unlockedPets": [0], "coins": )" << coins << "}";
    const fs::path file = data / "board.png";
    const Outcome o = RunBinary("", {"--data-dir", data.string() + "/", "--level", "3", "--no-ads",
                                     "--screenshot", file.string(), "--frames", "30"});
    EXPECT_EQ(o.exitCode, 0) << o.errors;
    return ReadPng(file, 360, 640);
}

// The largest total a save holds, ten digits, is drawn after the counter's coin, not over it, and
// inside the picture: only the number differs from a total of 0, and only right of the coin.
TEST(BallsortBinary, TheLargestCoinTotalFitsItsCounterBesideTheCoin) {
    const ScratchFolder scratch("ballsort-coins-");
    const auto none = BoardWithCoins(scratch.Path(), 0);
    const auto most = BoardWithCoins(scratch.Path(), 2147483647);
    ASSERT_FALSE(none.empty());
    ASSERT_FALSE(most.empty());
    // With 0 the gold in the bar's right half is the coin, then a gap, then the one digit.
    const auto gold = [](Color32 c) { return c.r > 180 && c.g > 120 && c.b < 100; };
    const auto goldIn = [&](int x) { return Count(none, 360, x, 0, x + 1, 48, gold) > 0; };
    int coinLeft = 180;
    while (coinLeft < 360 && !goldIn(coinLeft)) ++coinLeft;
    int coinRight = coinLeft;
    while (coinRight < 360 && goldIn(coinRight)) ++coinRight;
    ASSERT_LT(coinRight, 340) << "no coin in the top bar";
    int left = 360, right = -1, changed = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 360; ++x)
            if (none[static_cast<std::size_t>(y) * 360 + x] !=
                most[static_cast<std::size_t>(y) * 360 + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                ++changed;
            }
    ASSERT_GT(changed, 0) << "the total is not drawn";
    EXPECT_GT(left, coinRight) << "the number runs over the coin (" << coinLeft << " to "
                               << coinRight << ")";
    EXPECT_LT(right, 356) << "the number runs off the picture";
}

TEST(BallsortBinary, AWrongCommandLineExitsWithTwoAndOneClearLine) {
    const std::vector<std::vector<std::string>> cases = {{"--demo", "--bogus"},
                                                         {"--demo", "--frames", "zero"},
                                                         {"--demo", "--frames", "0"},
                                                         {"--demo", "--screenshot"},
                                                         {"--demo", "--frames"},
                                                         {"--demo", "--window"},
                                                         {"--demo", "--window", "1280"},
                                                         {"--demo", "--window", "1280x"},
                                                         {"--demo", "--window", "x720"},
                                                         {"--demo", "--window", "1280X720"},
                                                         {"--demo", "--window", "1280x720x2"},
                                                         {"--demo", "--window", "-360x640"},
                                                         {"--demo", "--window", "100x640"},
                                                         {"--demo", "--window", "360x99999"},
                                                         {"--soak", "2", "--window", "360x640"}};
    for (const auto& args : cases) {
        const Outcome o = RunBinary("", args);
        const std::string shown = args.empty() ? "(none)" : args.back();
        EXPECT_EQ(o.exitCode, 2) << shown;
        EXPECT_TRUE(o.errors.starts_with("ballsort: ")) << o.errors;
        EXPECT_EQ(std::count(o.errors.begin(), o.errors.end(), '\n'), 1) << o.errors;
        EXPECT_NE(o.errors.find("; usage: ballsort "), std::string::npos) << o.errors;
    }
}

TEST(BallsortBinary, VersionPrintsTheProductNameAndTheBuildsVersion) {
    const Outcome o = RunBinary("", {"--version"});
    EXPECT_EQ(o.exitCode, 0) << o.errors;
    EXPECT_EQ(o.output, "Ball Sort " BALLSORT_VERSION "\n");
    EXPECT_EQ(o.errors, "");
}

TEST(BallsortBinary, HelpListsEveryFlagTheGameTakes) {
    const Outcome o = RunBinary("", {"--help"});
    ASSERT_EQ(o.exitCode, 0) << o.errors;
    // Every flag the command line takes, with an argument where it needs one.
    const std::vector<std::vector<std::string>> flags = {{"--data-dir", "/tmp"},
                                                         {"--level", "0"},
                                                         {"--open", "menu"},
                                                         {"--lang", "en"},
                                                         {"--no-ads"},
                                                         {"--demo"},
                                                         {"--screenshot", "x.png"},
                                                         {"--frames", "1"},
                                                         {"--window", "1280x720"},
                                                         {"--soak", "2"},
                                                         {"--bench-frames", "5"},
                                                         {"--bench-play"},
                                                         {"--help"},
                                                         {"--version"}};
    for (const auto& flag : flags) {
        EXPECT_NE(o.output.find("\n  " + flag[0] + " "), std::string::npos)
            << flag[0] << " has no line in\n"
            << o.output;
        EXPECT_NE(o.output.find("[" + flag[0]), std::string::npos)
            << flag[0] << " is not in the usage line";
        // Known to the parser: with --help after it, it is taken and the help shown.
        std::vector<std::string> args = flag;
        args.push_back("--help");
        const Outcome taken = RunBinary("", args);
        EXPECT_EQ(taken.exitCode, 0) << flag[0] << ": " << taken.errors;
    }
    // And the help lists nothing else.
    std::size_t lines = 0;
    for (std::size_t at = o.output.find("\n  --"); at != std::string::npos;
         at = o.output.find("\n  --", at + 1))
        ++lines;
    EXPECT_EQ(lines, flags.size()) << o.output;
}

TEST(BallsortBinary, AScreenOrLanguageTheGameDoesNotHaveIsRefusedBeforeAnythingStarts) {
    const std::vector<std::vector<std::string>> cases = {{"--open", "bogus"},
                                                         {"--lang", "xx"},
                                                         {"--open"},
                                                         {"--lang", ""},
                                                         {"--demo", "--open", "menu"}};
    for (const auto& args : cases) {
        const Outcome o = RunBinary("", args);
        EXPECT_EQ(o.exitCode, 2) << args.back();
        EXPECT_TRUE(o.errors.starts_with("ballsort: ")) << o.errors;
        EXPECT_EQ(std::count(o.errors.begin(), o.errors.end(), '\n'), 1) << o.errors;
        EXPECT_NE(o.errors.find("; usage: ballsort "), std::string::npos) << o.errors;
    }
}

TEST(BallsortBinary, AnOpenedScreenIsPhotographedOnceItHasFadedIn) {
    const ScratchFolder scratch("ballsort-open-");
    const fs::path& dir = scratch.Path();
    const fs::path file = dir / "settings.png";
    const Outcome o =
        RunBinary("", {"--data-dir", dir.string(), "--level", "5", "--open", "settings", "--lang",
                       "en", "--screenshot", file.string(), "--no-ads"});
    EXPECT_EQ(o.exitCode, 0) << o.errors;
    EXPECT_NE(o.errors.find("Opened the screen \"settings\""), std::string::npos) << o.errors;
    EXPECT_FALSE(ReadPng(file, 360, 640).empty());
}

TEST(BallsortBinary, TheFrameBenchPrintsTheMedianAndWorstFrameOfTheScreenItWasGiven) {
    const Outcome o = RunBinary("", {"--bench-frames", "5", "--level", "3", "--open", "menu"});
    EXPECT_EQ(o.exitCode, 0) << o.errors;
    EXPECT_NE(o.output.find("over 5 frames of level 3"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("\n  menu: median "), std::string::npos) << o.output;
    EXPECT_NE(o.output.find(" ms, worst "), std::string::npos) << o.output;
    EXPECT_EQ(o.output.find("board:"), std::string::npos) << "only the screen asked for\n"
                                                          << o.output;
}

TEST(BallsortBinary, TheFrameBenchesRefuseWhatTheyCannotRunWith) {
    const std::vector<std::vector<std::string>> refused = {
        {"--bench-frames", "0"},
        {"--bench-frames"},
        {"--bench-frames", "5", "--screenshot", "x.png"},
        {"--bench-frames", "5", "--bench-play"},
        {"--bench-play", "--soak", "3"},
        {"--bench-play", "--data-dir", "/tmp"},
    };
    for (const auto& args : refused) {
        const Outcome o = RunBinary("", args);
        EXPECT_EQ(o.exitCode, 2) << args[0] << " " << args.size() << " " << o.output;
        EXPECT_NE(o.errors.find("ballsort: "), std::string::npos) << o.errors;
    }
}

TEST(BallsortBinary, ThePetsScreensOpenAsThePetBringsThemUp) {
    const ScratchFolder scratch("ballsort-pet-open-");
    const fs::path& dir = scratch.Path();
    for (const char* screen : {"buymoves", "rateus"}) {
        const fs::path file = dir / (std::string(screen) + ".png");
        const Outcome o =
            RunBinary("", {"--data-dir", dir.string(), "--level", "5", "--open", screen, "--lang",
                           "es", "--screenshot", file.string(), "--no-ads"});
        EXPECT_EQ(o.exitCode, 0) << o.errors;
        EXPECT_NE(o.errors.find("Opened the screen \"" + std::string(screen) + "\""),
                  std::string::npos)
            << o.errors;
        EXPECT_FALSE(ReadPng(file, 360, 640).empty());
    }
}

// The screens the game says it can open, from its refusal of one it cannot.
std::vector<std::string> OpenableScreens() {
    const Outcome refused = RunBinary("", {"--open", "bogus"});
    const std::string intro = "the screens are ";
    const std::size_t from = refused.errors.find(intro);
    if (from == std::string::npos) return {};
    std::istringstream names(refused.errors.substr(
        from + intro.size(), refused.errors.find(';', from) - from - intro.size()));
    std::vector<std::string> screens;
    for (std::string name; std::getline(names >> std::ws, name, ',');) screens.push_back(name);
    return screens;
}

// With no --frames each screen is waited for however long it takes to open, the level complete
// screen's whole played level included; --frames counts on from there, so a single frame more is
// never too few. Every picture shows something besides the board.
TEST(BallsortBinary, EveryScreenOpensAndIsPicturedWithTheDefaultFrames) {
    const ScratchFolder scratch("ballsort-every-screen-");
    const fs::path& dir = scratch.Path();
    const auto shoot = [&](const std::string& name, std::vector<std::string> args) {
        const fs::path data = dir / name;
        fs::create_directories(data);
        const fs::path file = data / "shot.png";
        std::vector<std::string> all = {"--data-dir",   data.string() + "/", "--level", "5",
                                        "--screenshot", file.string(),       "--no-ads"};
        all.insert(all.end(), args.begin(), args.end());
        const Outcome o = RunBinary("", all);
        EXPECT_EQ(o.exitCode, 0) << name << ": " << o.errors;
        return ReadPng(file, 360, 640);
    };
    const auto board = shoot("board", {});
    ASSERT_FALSE(board.empty());
    const std::vector<std::string> screens = OpenableScreens();
    ASSERT_GE(screens.size(), 8u) << "the screens the game names";
    const std::vector<std::vector<std::string>> extras = {{}, {"--frames", "1"}};
    for (const std::string& screen : screens) {
        for (const auto& extra : extras) {
            const std::string name = screen + (extra.empty() ? "" : "-one-more");
            std::vector<std::string> args = {"--open", screen, "--lang", "en"};
            args.insert(args.end(), extra.begin(), extra.end());
            const auto px = shoot(name, args);
            ASSERT_FALSE(px.empty()) << name << ": no 360 × 640 picture";
            int changed = 0;
            for (std::size_t i = 0; i < px.size(); ++i) changed += px[i] != board[i] ? 1 : 0;
            EXPECT_GT(changed, 360 * 640 / 20) << name << ": hardly differs from the board";
        }
    }
}

// A copy of the packaged resources in dir with one file replaced by `content` (removed for
// nullptr), and the environment setting that points the game at it.
std::string DamagedResources(const fs::path& dir, const char* file, const char* content) {
    fs::copy(BALLSORT_RESOURCES_DIR, dir / "resources", fs::copy_options::recursive);
    if (content)
        std::ofstream(dir / "resources" / file, std::ios::binary | std::ios::trunc) << content;
    else
        fs::remove(dir / "resources" / file);
    return "BALLSORT_RESOURCES=" + Quoted((dir / "resources").string());
}

// A packaging fault in what the board needs stops the game before its first frame, naming the file.
TEST(BallsortBinary, AMissingOrDamagedSpriteSheetOrFontExitsWithTwoNamingTheFile) {
    const struct {
        const char* file;
        const char* content;  // nullptr: the file is removed
    } cases[] = {{"sprites/balls.png", "not a picture"},
                 {"sprites/tube.json", nullptr},
                 {"fonts/DejaVuSans.ttf", "not a font"}};
    for (const auto& c : cases) {
        const ScratchFolder scratch("ballsort-assets-");
        const fs::path& dir = scratch.Path();
        const Outcome o = RunBinary(DamagedResources(dir, c.file, c.content),
                                    {"--data-dir", dir.string() + "/", "--no-ads", "--screenshot",
                                     (dir / "shot.png").string(), "--frames", "3"});
        EXPECT_EQ(o.exitCode, 2) << c.file << ": " << o.errors;
        const std::string stem = fs::path(c.file).replace_extension().string();
        EXPECT_NE(o.errors.find("ballsort: the "), std::string::npos) << o.errors;
        EXPECT_NE(o.errors.find(stem), std::string::npos) << c.file << ": " << o.errors;
        EXPECT_FALSE(fs::exists(dir / "shot.png")) << c.file;
    }
}

// A resource the command line is checked against that cannot be read is a damaged install, not
// a mistake in the command line: the game's last line says so, with no usage line.
TEST(BallsortBinary, AnUnreadableCatalogueOrTranslationTableIsNotAUsageMistake) {
    const struct {
        const char* file;
        const char* content;  // nullptr: the file is removed
        std::vector<std::string> args;
        const char* said;  // how the last line starts
    } cases[] = {
        {"levels.json", nullptr, {}, "ballsort: the level catalogue "},
        {"levels.json", "{ not a catalogue", {"--level", "3"}, "ballsort: the level catalogue "},
        {"levels.json", "[]", {}, "ballsort: the level catalogue "},
        {"tr.json", "not a table", {"--lang", "en"}, "ballsort: the translation table "}};
    for (const auto& c : cases) {
        const ScratchFolder scratch("ballsort-resources-");
        const fs::path& dir = scratch.Path();
        std::vector<std::string> args = {"--data-dir",
                                         dir.string() + "/",
                                         "--no-ads",
                                         "--screenshot",
                                         (dir / "shot.png").string(),
                                         "--frames",
                                         "3"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunBinary(DamagedResources(dir, c.file, c.content), args);
        const std::string shown = std::string(c.file) + " " + (c.content ? c.content : "(none)");
        EXPECT_EQ(o.exitCode, 2) << shown << ": " << o.errors;
        ASSERT_TRUE(o.errors.ends_with("\n")) << shown << ": " << o.errors;
        const std::size_t lastLine = o.errors.rfind('\n', o.errors.size() - 2) + 1;
        EXPECT_TRUE(o.errors.substr(lastLine).starts_with(c.said)) << shown << ": " << o.errors;
        EXPECT_EQ(o.errors.find("usage:"), std::string::npos) << shown << ": " << o.errors;
        EXPECT_FALSE(fs::exists(dir / "shot.png")) << shown;
    }
}

// For a game that opens a window: under the address sanitizer the GL driver's memory reads as
// leaked once SDL unloads it, with stacks that name no library, so that run draws with the
// software renderer (there is no GPU here anyway). Empty otherwise; starts with a blank.
std::string SanitizedWindowEnvironment() {
#ifdef __SANITIZE_ADDRESS__
    return " SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 LSAN_OPTIONS=suppressions=" +
           Quoted(BALLSORT_LSAN_SUPPRESSIONS);
#else
    return "";
#endif
}

// The window on the offscreen video driver; a termination request ends it like a close.
TEST(BallsortBinary, AskedToEndTheGameSavesAndExitsNormally) {
    const ScratchFolder scratch("ballsort-term-");
    const fs::path& dir = scratch.Path();
    const fs::path errors = dir / "errors.txt";
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy" + SanitizedWindowEnvironment() + " " +
        Quoted(BALLSORT_BINARY) + " --no-ads --level 0 --data-dir " + Quoted(dir.string() + "/") +
        " 2>" + Quoted(errors.string()) + " & pid=$!; sleep 2; kill -TERM $pid; wait $pid";
    const int status = std::system(("timeout 60 sh -c " + Quoted(command)).c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "ended by the signal instead of closing";
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("[error]"), std::string::npos) << text.str();
    EXPECT_TRUE(fs::exists(dir / "save.json"));
}

// A few frames in a window on the offscreen video driver, with the save folder of the case.
TEST(BallsortBinary, TheWindowOpensAsItWasLeftAndABrokenPlacementNeverStopsTheGame) {
    struct Case {
        const char* name;
        const char* file;                    // window.json before the run; nullptr for none
        std::vector<std::string> extra;      // more arguments
        engine::WindowPlacement::Size size;  // in the file after the run
        const char* said;                    // on the error stream, or ""
    };
    const Case cases[] = {
        {"none yet", nullptr, {}, {360, 640}, ""},
        {"kept", R"({"width": 400, "height": 700, "fullScreen": false})", {}, {400, 700}, ""},
        {"damaged", "{\"width\": 4", {}, {360, 640}, "is damaged"},
        {"a bad side", R"({"width": 10, "height": 700})", {}, {360, 640}, "width (10)"},
        // --window is for one run: the remembered size stays for the next.
        {"sized for one run",
         R"({"width": 400, "height": 700})",
         {"--window", "500x600"},
         {400, 700},
         ""},
    };
    for (const Case& c : cases) {
        const ScratchFolder scratch("ballsort-placement-");
        const fs::path& dir = scratch.Path();
        const fs::path file = dir / engine::WindowPlacement::FILE_NAME;
        if (c.file) std::ofstream(file) << c.file;
        std::vector<std::string> args = {"--no-ads",   "--level",         "0", "--frames", "5",
                                         "--data-dir", dir.string() + "/"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const Outcome o = RunBinary(
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy" + SanitizedWindowEnvironment(), args);
        EXPECT_EQ(o.exitCode, 0) << c.name << ": " << o.errors;
        EXPECT_NE(o.errors.find(c.said), std::string::npos) << c.name << ": " << o.errors;
        EXPECT_EQ(engine::WindowPlacement::Read(file).size, c.size) << c.name;
    }
}

TEST(BallsortBinary, TheWindowOpensOnARealDisplayForAFewFramesAndClosesCleanly) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP()
            << "xvfb-run is not installed (package xvfb): no display to open the window on";
    }
    // The tests' environment asks SDL for its offscreen driver; a real window needs X11.
    const std::string environment =
        "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy" + SanitizedWindowEnvironment();
    const Outcome o = RunBinary(environment + " xvfb-run -a", {"--demo", "--frames", "10"});
    EXPECT_EQ(o.exitCode, 0) << o.errors;
    EXPECT_EQ(o.errors.find("[error]"), std::string::npos) << o.errors;
}

}  // namespace

// Asked for, the window writes its start-up steps, each once, in the order a start goes
// through them; not asked for, it writes nothing.
TEST(BallsortBinary, TheStartupTraceNamesEachStepOnceFromMainToTheBoardFrame) {
    const ScratchFolder scratch("ballsort-trace-");
    const fs::path& dir = scratch.Path();
    const fs::path trace = dir / "trace.txt";
    const std::vector<std::string> args = {"--no-ads",   "--level",         "3", "--frames", "30",
                                           "--data-dir", dir.string() + "/"};
    const std::string window =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy" + SanitizedWindowEnvironment();
    Outcome o = RunBinary(window, args);
    ASSERT_EQ(o.exitCode, 0) << o.errors;
    EXPECT_FALSE(fs::exists(trace));

    o = RunBinary(window + " BALLSORT_STARTUP_TRACE=" + Quoted(trace.string()), args);
    ASSERT_EQ(o.exitCode, 0) << o.errors;
    std::istringstream lines(TakeFile(trace));
    std::vector<std::string> names;
    long long previous = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const long long at = std::stoll(line.substr(tab + 1));
        EXPECT_GE(at, previous) << line;
        previous = at;
        EXPECT_EQ(std::count(names.begin(), names.end(), line.substr(0, tab)), 0) << line;
        names.push_back(line.substr(0, tab));
    }
    const auto position = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    const std::vector<std::string> order = {"main",
                                            "renderer",
                                            "sprite sheets",
                                            "first frame presented",
                                            "main scene: build begins",
                                            "main scene: shops",
                                            "save and language",
                                            "level dealt",
                                            "board frame presented"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_LT(position(order[i]), static_cast<std::ptrdiff_t>(names.size())) << order[i];
        if (i > 0) {
            EXPECT_LT(position(order[i - 1]), position(order[i])) << order[i];
        }
    }
}

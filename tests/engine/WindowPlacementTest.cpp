// The window's remembered placement: reading good, partly bad and damaged files, writing it back,
// and fitting it to the displays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/platform/WindowPlacement.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Size = WindowPlacement::Size;
using Point = WindowPlacement::Point;

// An empty optional stands for an absent size or position. No range is checked here, so tests can
// build placements that Parse would reject.
WindowPlacement Placement(std::optional<Size> size, std::optional<Point> position,
                          bool fullScreen = false) {
    WindowPlacement p;
    p.size = size;
    p.position = position;
    p.fullScreen = fullScreen;
    return p;
}

struct ParseCase {
    const char* name;
    std::string text;
    WindowPlacement expected;
    const char* logged;  // part of the one warning, or "" for none
};

class WindowPlacementParseTest : public ::testing::TestWithParam<ParseCase> {};

// Each row checks both the values kept and the log, since a bad value must be reported without
// costing the good ones.
TEST_P(WindowPlacementParseTest, KeepsTheGoodValuesAndNamesTheBadInOneWarning) {
    const ParseCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(WindowPlacement::Parse(c.text, "w.json"), c.expected);
    const bool quiet = std::string(c.logged).empty();
    // However many values are bad, there is at most one entry. Rows with an empty expected text
    // demand complete silence.
    EXPECT_EQ(log.Entries().size(), quiet ? 0u : 1u);
    EXPECT_EQ(log.ContainsPrefix(LogLevel::Warning, "Window file w.json"), !quiet);
    for (const LogEntry& e : log.Entries()) {
        EXPECT_NE(e.text.find(c.logged), std::string::npos) << e.text;
        // Matters for the row with 100000 nines: the warning must name the key without copying the
        // whole value into the log.
        EXPECT_LT(e.text.size(), 400u) << "a huge value is quoted short";
    }
}

// Sides from 180 to 8192 are accepted, both ends included, so 179 and 8193 are the nearest
// failures. Width and height stand or fall together, as do x and y, but the pairs are independent:
// a width of 179 drops the size and keeps the position (5, 6). Negative positions are valid,
// unlike negative sides. Numbers in quotes and fractions are rejected, not converted. The row
// names become test names, which may hold only letters and digits here.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowPlacementParseTest,
    ::testing::Values(
        ParseCase{"Whole",
                  R"({"width": 720, "height": 1280, "x": -40, "y": 30, "fullScreen": true})",
                  Placement(Size{720, 1280}, Point{-40, 30}, true), ""},
        ParseCase{"SizeAloneAndUnknownKeys", R"({"height": 640, "width": 360, "dpi": [2]})",
                  Placement(Size{360, 640}, {}), ""},
        ParseCase{"TheLeastAndTheMostSides", R"({"width": 180, "height": 8192})",
                  Placement(Size{180, 8192}, {}), ""},
        ParseCase{"ASideTooSmallDropsTheSizeAlone",
                  R"({"width": 179, "height": 640, "x": 5, "y": 6})", Placement({}, Point{5, 6}),
                  "width (179)"},
        ParseCase{"ASideTooLarge", R"({"width": 360, "height": 8193})", Placement({}, {}),
                  "height (8193)"},
        ParseCase{"ANegativeSide", R"({"width": -360, "height": 640})", Placement({}, {}),
                  "width (-360)"},
        ParseCase{"AFraction", R"({"width": 360.5, "height": 640})", Placement({}, {}),
                  "width (360.5)"},
        ParseCase{"AString", R"({"width": 360, "height": "640"})", Placement({}, {}),
                  "height (\"640\")"},
        ParseCase{"BeyondAnyInteger", R"({"width": 360, "height": 640, "x": 99999999999999999999,
                  "y": 0})",
                  Placement(Size{360, 640}, {}), "x ("},
        ParseCase{"HalfAPosition", R"({"width": 360, "height": 640, "x": 10})",
                  Placement(Size{360, 640}, {}), "y (missing)"},
        ParseCase{"FullScreenNotABoolean", R"({"fullScreen": 1})", Placement({}, {}),
                  "fullScreen (1)"},
        ParseCase{"AHugeBadValue", R"({"width": ")" + std::string(100000, '9') + R"("})",
                  Placement({}, {}), "width ("},
        ParseCase{"Empty", "", Placement({}, {}), "is damaged"},
        ParseCase{"CutShort", R"({"width": 360, "hei)", Placement({}, {}), "is damaged"},
        ParseCase{"NotAnObject", "[360, 640]", Placement({}, {}), "not a JSON object"},
        ParseCase{"NotText", "\xff\xfe{}", Placement({}, {}), "is damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

class WindowPlacementFileTest : public ::testing::Test {
protected:
    // The order of these three matters: each path is built from the member declared above it.
    const ScratchFolder scratch{"ballsort-window-"};
    const fs::path folder = scratch.Path();
    const fs::path file = folder / WindowPlacement::FILE_NAME;
};

TEST_F(WindowPlacementFileTest, WithoutAFileThereIsNothingAndNothingIsSaid) {
    LogCapture log;
    // A missing file is the normal first start, so it gives the default placement and no warning,
    // unlike a damaged one.
    EXPECT_EQ(WindowPlacement::Read(file), WindowPlacement{});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(WindowPlacementFileTest, WhatIsWrittenReadsBackAndReplacesTheFileWhole) {
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before Write replaces it.
    std::ofstream(file) << "{broken";
    const WindowPlacement kept = Placement(Size{500, 900}, Point{-1200, 40}, true);
    ASSERT_TRUE(kept.Write(file));
    // Capturing starts after the write, so the silence checked below is that of the read.
    LogCapture log;
    EXPECT_EQ(WindowPlacement::Read(file), kept);
    EXPECT_TRUE(log.Entries().empty());
    // No file with the ".tmp" suffix may be left beside the real one after a successful write.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(WindowPlacementFileTest, AFolderInPlaceOfTheFileIsSaidAndLeftAlone) {
    fs::create_directory(file);
    LogCapture log;
    // Something exists at the path but cannot be read as a file, so the default comes back with a
    // warning; the folder must not be removed to make room.
    EXPECT_EQ(WindowPlacement::Read(file), WindowPlacement{});
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Warning, "Window file " + file.string()));
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(WindowPlacementFileTest, AFileThatCannotBeWrittenIsSaidAndNotThrown) {
    LogCapture log;
    // The parent folder does not exist and Write does not create it. The failure comes back as
    // false with a warning, so a caller can carry on without the file.
    EXPECT_FALSE(WindowPlacement::Sized(360, 640).Write(folder / "missing" / "window.json"));
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Warning, "Cannot keep the window's size"));
}

// Pairs a remembered placement with the one expected after fitting. An empty position in the
// result leaves the choice of place open.
struct FitCase {
    const char* name;
    WindowPlacement wanted;
    WindowPlacement fitted;
};

// A wide display at the origin and a smaller one to its right.
const std::vector<WindowPlacement::Area> kDisplays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

class WindowPlacementFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowPlacementFitTest, StaysWhollyOnTheDisplayThatHoldsMostOfIt) {
    EXPECT_EQ(GetParam().wanted.FittedTo(kDisplays), GetParam().fitted);
}

// The display sharing the most area with the window wins. At x 1700 with width 400, 220 columns
// lie on the first display and 180 on the second, so the window moves left to 1920 - 400 = 1520.
// Sides are cut to the display first: height 2000 becomes 1080, and y 50 must then become 0. A
// window touching no display loses its position and is bounded by the first display. A position
// without a size is dropped, as there is no area to compare. The full-screen flag passes through.
INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlacementFitTest,
    ::testing::Values(
        FitCase{"AlreadyOnADisplay", Placement(Size{400, 700}, Point{100, 100}),
                Placement(Size{400, 700}, Point{100, 100})},
        FitCase{"TallerThanTheDisplay", Placement(Size{400, 2000}, Point{100, 50}, true),
                Placement(Size{400, 1080}, Point{100, 0}, true)},
        FitCase{"OverTheEdgeGoesToTheDisplayWithMore", Placement(Size{400, 700}, Point{1700, 100}),
                Placement(Size{400, 700}, Point{1520, 100})},
        FitCase{"OnTheSecondDisplay", Placement(Size{600, 900}, Point{2000, 50}),
                Placement(Size{600, 900}, Point{2000, 50})},
        FitCase{"LargerThanTheSecondDisplay", Placement(Size{2000, 2000}, Point{2000, 0}),
                Placement(Size{1280, 1024}, Point{1920, 0})},
        FitCase{"OffEveryDisplayIsCentredOnTheFirst", Placement(Size{400, 700}, Point{-5000, 0}),
                Placement(Size{400, 700}, {})},
        FitCase{"FarOffWithoutOverflow",
                Placement(Size{8192, 8192}, Point{2147483647 / 2, 2147483647 / 2}),
                Placement(Size{1920, 1080}, {})},
        FitCase{"WithoutAPlaceTheFirstDisplayBoundsTheSize", Placement(Size{3000, 3000}, {}),
                Placement(Size{1920, 1080}, {})},
        FitCase{"APlaceWithoutASizeIsDropped", Placement({}, Point{10, 10}), Placement({}, {})}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty list gives nothing to measure against, so even sides of 9000, above the limit for
// files, come back unchanged. FittedTo applies no limit but the displays.
TEST(WindowPlacementFit, WithNoDisplayToFitToNothingChanges) {
    const WindowPlacement wanted = Placement(Size{9000, 9000}, Point{-5, 7}, true);
    EXPECT_EQ(wanted.FittedTo({}), wanted);
}

}  // namespace
}  // namespace engine

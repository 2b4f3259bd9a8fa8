// Reading sprite sheets: rectangles, pivots and the entries that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/NullRenderBackend.h"
#include "engine/gfx/SpriteSheet.h"
#include "engine/loop/HeadlessRunner.h"
#include "tests/support/ScratchFolder.h"

namespace engine::gfx {
namespace {

// The backend ends with this function, while the returned texture lives on through its shared
// pointer. The sheets here need it for its size.
std::shared_ptr<Texture> Picture(int w, int h) {
    NullRenderBackend backend;
    return backend.CreateTexture(w, h, TextureKind::Static);
}

TEST(SpriteSheet, ReadsRectanglesPivotsAndPixelsPerUnit) {
    const auto sheet = SpriteSheet::FromJson("balls", R"({"pixelsPerUnit": 8, "sprites": [
        {"name": "ball_0", "x": 0, "y": 0, "w": 14, "h": 14, "pivot": [0.5, 0.5]},
        {"name": "hand", "x": 14, "y": 2, "w": 6, "h": 10, "pivot": [0.5, 0]},
        {"name": "plain", "x": 20, "y": 0, "w": 4, "h": 4}]})",
                                             Picture(32, 16));
    ASSERT_NE(sheet, nullptr);
    const auto hand = sheet->Find("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->rect, (RectI{14, 2, 6, 10}));
    EXPECT_FLOAT_EQ(hand->pivotY, 0.0f);
    // 10 pixels high at 8 pixels per unit gives 10 / 8 = 1.25 units.
    EXPECT_FLOAT_EQ(hand->WorldHeight(), 1.25f);
    EXPECT_FLOAT_EQ(sheet->Find("plain")->pivotX, 0.5f);  // the centre when not given
    EXPECT_EQ(sheet->Find("nothing"), nullptr);
}

TEST(SpriteSheet, LeavesOutBadEntriesWithAMessageAndKeepsTheRest) {
    // Made before the sheet is read, so that it catches the messages.
    LogCapture log;
    // Five of the six entries are refused: one reaches x = 10 + 8 = 18 in a picture 16 wide, one
    // has no width, one has a pivot that is not a pair of numbers, one has no name and one repeats
    // a name. Leaving out "pixelsPerUnit" is no error.
    const auto sheet = SpriteSheet::FromJson("s", R"({"sprites": [
        {"name": "outside", "x": 10, "y": 0, "w": 8, "h": 4},
        {"name": "nowidth", "x": 0, "y": 0, "h": 4},
        {"name": "badpivot", "x": 0, "y": 0, "w": 2, "h": 2, "pivot": "middle"},
        {"x": 0, "y": 0, "w": 2, "h": 2},
        {"name": "good", "x": 0, "y": 0, "w": 2, "h": 2},
        {"name": "good", "x": 2, "y": 0, "w": 2, "h": 2}]})",
                                             Picture(16, 16));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Sprites().size(), 1u);
    // Of two entries with the same name the first is kept, at x = 0; the second one, at x = 2, is
    // refused.
    EXPECT_EQ(sheet->Find("good")->rect.x, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Sprite sheet s: sprite \"outside\" lies outside the picture"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Sprite sheet s: sprite \"nowidth\" has no number \"w\""));
    // One message for each refused entry and none besides.
    EXPECT_EQ(log.Entries().size(), 5u);
}

TEST(SpriteSheet, ABrokenDescriptionGivesNoSheet) {
    LogCapture log;
    // In turn: text that is no JSON, a top level that is not an object, sprites that are not a
    // list, and zero pixels per unit, by which world sizes could not be divided. Unlike a bad
    // entry, each of these costs the whole sheet.
    for (const char* text :
         {"not json", "[]", R"({"sprites": 3})", R"({"pixelsPerUnit": 0, "sprites": []})"}) {
        EXPECT_EQ(SpriteSheet::FromJson("s", text, Picture(4, 4)), nullptr) << text;
    }
    // One message for each of the four texts.
    EXPECT_EQ(log.Entries().size(), 4u);
}

TEST(SpriteSheet, LoadsAPackagedSheetByNameAndLogsAMissingOneOnce) {
    const ScratchFolder root("ballsort-sheet-test-");
    std::filesystem::create_directories(root / "sprites");
    {
        // A PNG signature and IHDR with a 16 × 8 size: all the null backend reads.
        const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                       'I',  'H', 'D', 'R', 0,    0,    0,    16,   0, 0, 0, 8};
        // Binary mode keeps the line-end bytes of the signature as they are on platforms that
        // translate them in text files.
        std::ofstream(root / "sprites" / "tiny.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png), 24);
        // The sprite ends at 8 + 8 = 16, exactly the picture's right edge, which still counts as
        // inside.
        std::ofstream(root / "sprites" / "tiny.json")
            << R"({"sprites": [{"name": "a", "x": 8, "y": 0, "w": 8, "h": 8}]})";
    }
    // The root is static, so it is saved here and put back at the end for the tests that follow.
    const auto previous = Resources::Root();
    Resources::SetRoot(root.Path());
    engine::HeadlessRunner runner;  // the sheets are its drawing state's
    Graphics::SetBackend(nullptr);
    // Started after the setup, so the count below takes in only the lookups.
    LogCapture log;
    const auto sprite = Graphics::FindSprite("tiny", "a");
    ASSERT_NE(sprite, nullptr);
    // The width comes from the header written above, as the file holds no pixel data.
    EXPECT_EQ(sprite->texture->Width(), 16);
    EXPECT_EQ(Graphics::FindSprite("missing", "a"), nullptr);
    // Asks the same missing sheet for a different sprite: the failure is remembered by sheet, so
    // this lookup adds no second message.
    EXPECT_EQ(Graphics::FindSprite("missing", "b"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite sheet not found: missing"));
    EXPECT_EQ(log.Entries().size(), 1u);
    Resources::SetRoot(previous);
}

}  // namespace
}  // namespace engine::gfx

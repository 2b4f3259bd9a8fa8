// Wrapping, alignment and paging of laid-out rich text.
#include <gtest/gtest.h>

#include "engine/ui/RichTextLayout.h"
#include "engine/ui/RichTextParser.h"

namespace engine::ui {
namespace {

// Every character 1 wide, lines 2 high: a box of width 10 holds ten characters a line.
RichTextLayoutSettings Box(float width, float height) {
    RichTextLayoutSettings s;
    s.boxWidth = width;
    s.boxHeight = height;
    s.lineHeight = 2.0f;
    // With advances of 1, an expected x below is simply a count of the characters before it on the
    // line.
    s.advance = [](char32_t) { return std::optional<float>(1.0f); };
    // Wider than a character, so a sprite measured as one character would put whatever follows it
    // at the wrong x.
    s.spriteAdvance = [](const RichTextElement&) { return 3.0f; };
    return s;
}

// One entry per placed element, blanks included, so a single comparison checks both where the
// lines break and that nothing was dropped.
std::vector<int> LineOf(const RichTextLayoutResult& r) {
    std::vector<int> lines;
    for (const auto& p : r.placed) lines.push_back(p.line);
    return lines;
}

TEST(RichTextLayout, WrapsBeforeTheWordThatOverflowsAndSplitsAWordLongerThanALine) {
    // "abc defgh" needs 9 of the 7 units and "defgh ij" needs 8, so each time the whole word moves
    // down, while the blank stays on the line it ends.
    const auto r = RichTextLayout::Lay(RichTextParser::Parse("abc defgh ij"), Box(7, 100));
    // "abc " on line 0, "defgh " on line 1, "ij" on line 2.
    EXPECT_EQ(LineOf(r), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2}));
    // There is no blank to break at, so ten characters in a width of 4 split into 4, 4 and 2.
    const auto longWord = RichTextLayout::Lay(RichTextParser::Parse("abcdefghij"), Box(4, 100));
    EXPECT_EQ(LineOf(longWord), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 2, 2}));
    auto noWrap = Box(4, 100);
    noWrap.wrap = false;
    EXPECT_EQ(RichTextLayout::Lay(RichTextParser::Parse("abc defgh"), noWrap).lineCount, 1);
}

TEST(RichTextLayout, AlignsEachLineWithoutItsTrailingBlanks) {
    auto s = Box(10, 100);
    s.horizontal = HorizontalAlignment::Center;
    // The blank after "abcd" is placed but not measured; counting it would give (10 - 5) / 2 = 2.5
    // for the first x.
    const auto centred = RichTextLayout::Lay(RichTextParser::Parse("abcd \nab"), s);
    EXPECT_FLOAT_EQ(centred.placed.front().x, 3.0f);  // (10 - 4) / 2
    EXPECT_FLOAT_EQ(centred.placed.back().x, 5.0f);   // second of "ab": (10 - 2) / 2 + 1
    s.horizontal = HorizontalAlignment::Right;
    s.vertical = VerticalAlignment::Bottom;
    // Two characters against the right edge start at 10 - 2 = 8, and one line of height 2 at the
    // bottom starts at 100 - 2 = 98.
    const auto right = RichTextLayout::Lay(RichTextParser::Parse("ab"), s);
    EXPECT_FLOAT_EQ(right.placed[0].x, 8.0f);
    EXPECT_FLOAT_EQ(right.placed[0].y, 98.0f);
}

TEST(RichTextLayout, PagesGroupTheLinesThatFitAndReportTheirCharacterRanges) {
    // The spare 0.5 shows that part of a line is not room enough: a third line would need a height
    // of 6.
    auto s = Box(5, 4.5f);  // two lines a page
    s.overflow = TextOverflow::Page;
    // Lines: "aaaa " (0-4), "bbbb " (5-9), "cccc " (10-14), "dd" (15-16).
    const auto r = RichTextLayout::Lay(RichTextParser::Parse("aaaa bbbb cccc dd"), s);
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_EQ(r.pages[0].firstCharacterIndex, 0);
    // The range is inclusive and counts the trailing blank, so the next page starts at 10 with no
    // gap.
    EXPECT_EQ(r.pages[0].lastCharacterIndex, 9);
    EXPECT_EQ(r.pages[1].firstCharacterIndex, 10);
    EXPECT_EQ(r.pages[1].lastCharacterIndex, 16);
    EXPECT_FLOAT_EQ(r.placed[10].y, 0.0f);  // a page starts at the top of the box again
}

TEST(RichTextLayout, AnInlineSpriteTakesItsOwnAdvanceAndCountsAsOneCharacter) {
    const auto r = RichTextLayout::Lay(
        RichTextParser::Parse("<color=red>5</color><sprite name=\"coin\">x"), Box(10, 10));
    ASSERT_EQ(r.placed.size(), 3u);
    // Tags take no place: "5" advances 1 and the sprite 3, so "x" stands at 4.
    EXPECT_FLOAT_EQ(r.placed[2].x, 4.0f);
    EXPECT_EQ(r.pages[0].lastCharacterIndex, 2);
}

TEST(RichTextLayout, EmptyTextHasOneEmptyPage) {
    // Even with nothing to place there is a page, so code that reads the first page needs no
    // special case.
    const auto r = RichTextLayout::Lay({}, Box(10, 10));
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_TRUE(r.placed.empty());
}

}  // namespace
}  // namespace engine::ui

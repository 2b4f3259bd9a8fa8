// Reading colour and sprite tags out of rich text.
#include <gtest/gtest.h>

#include "engine/ui/RichTextParser.h"

namespace engine::ui {
namespace {

// Flattens the elements with "@" for a sprite, so one comparison checks characters, order and
// sprite positions. The texts parsed here must not contain an "@" of their own.
std::u32string Characters(const std::vector<RichTextElement>& elements) {
    std::u32string out;
    for (const auto& e : elements) out += e.IsSprite() ? U'@' : e.character;
    return out;
}

TEST(RichTextParser, ColourTagsAcceptANameAQuotedNameOrHexAndNest) {
    // "d" follows the inner closing tag and goes back to red; "e" follows the outer one and has no
    // colour at all, rather than a default one.
    const auto parsed = RichTextParser::Parse(
        "a<color=red>b<color=\"purple\">c</color>d</color>e<color=#1e1e1e80>f");
    ASSERT_EQ(Characters(parsed), U"abcdef");
    EXPECT_FALSE(parsed[0].color.has_value());
    EXPECT_EQ(parsed[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(parsed[2].color, RichTextParser::ParseColor("purple"));
    EXPECT_EQ(parsed[3].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(parsed[4].color.has_value());
    // Eight hex digits are red, green, blue and alpha in pairs, so the final 80 is an alpha of 128
    // / 255.
    EXPECT_NEAR(parsed[5].color->r, 0x1e / 255.0f, 1e-6);
    EXPECT_NEAR(parsed[5].color->a, 0x80 / 255.0f, 1e-6);
}

TEST(RichTextParser, ASpriteTagIsOneElementNamingItsSheetAndSprite) {
    // " 10" fills elements 0 to 2, which puts the sprites at 3 and 5.
    const auto parsed =
        RichTextParser::Parse(" 10<sprite=\"font_icos\" name=\"coin\">!<sprite name=coin>");
    ASSERT_EQ(Characters(parsed), U" 10@!@");
    EXPECT_EQ(parsed[3].spriteSheet, "font_icos");
    EXPECT_EQ(parsed[3].spriteName, "coin");
    EXPECT_EQ(parsed[5].spriteSheet, RichTextParser::kDefaultSpriteSheet);
}

TEST(RichTextParser, MalformedOrUnknownTagsStayAsWritten) {
    for (const std::string text : {"<b>x", "<color=nocolour>x", "<sprite=\"a\">x", "a < b",
                                   "<color=#12>", "<sprite=\"unclosed name=\"coin\">"}) {
        std::u32string expected;
        // The inputs are plain ASCII, so widening each byte gives its code point.
        for (unsigned char c : text) expected += static_cast<char32_t>(c);
        EXPECT_EQ(Characters(RichTextParser::Parse(text)), expected) << text;
    }
}

TEST(RichTextParser, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(Characters(RichTextParser::Parse("Nível é")), U"Nível é");
    EXPECT_EQ(Characters(RichTextParser::Parse("a\xc3")), U"a\uFFFD");
    // The literal is split because "\xffb" would be read as one long hex escape.
    EXPECT_EQ(Characters(RichTextParser::Parse("\xff"
                                               "b")),
              U"\uFFFDb");
}

}  // namespace
}  // namespace engine::ui

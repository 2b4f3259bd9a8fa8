// Offscreen drawing with SDL's software renderer: exact pixels, targets, pictures and fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Resources.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "tests/support/ScratchFolder.h"

namespace engine::sdl {
namespace {

using gfx::Color32;

// Gives each test a fresh 16 by 8 offscreen screen. The member initializer makes it before SetUp
// runs, so SetUp only has to stop the test if that failed.
class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(backend_, nullptr); }

    // Pixels come row after row, so x, y is at y * width + x: pixel 3, 3 of the 16-wide screen is
    // element 51. Pass the width for a picture of another size.
    Color32 At(const std::vector<Color32>& pixels, int x, int y, int width = 16) {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }

    // Draws the whole texture over the rectangle, corners clockwise from the top left, with the
    // same tint at all four. A null texture gives a plain quad of that colour.
    void Quad(const gfx::Texture* tex, float x, float y, float w, float h,
              Color c = Color::White()) {
        const gfx::Vertex corners[4] = {
            {x, y, 0, 0, c}, {x + w, y, 1, 0, c}, {x + w, y + h, 1, 1, c}, {x, y + h, 0, 1, c}};
        backend_->DrawQuad(tex, corners);
    }

    std::shared_ptr<SdlRenderBackend> backend_ = SdlRenderBackend::CreateOffscreen(16, 8);
};

// The right and bottom edges are exclusive: a quad at 2, 1 sized 3 by 2 lights x 2 to 4 and y 1 to
// 2, six of the 128 pixels.
TEST_F(OffscreenTest, AQuadOnWholePixelsCoversExactlyThosePixels) {
    backend_->Fill({0, 0, 16, 8}, Color::Black());
    Quad(nullptr, 2, 1, 3, 2, {1, 0, 0, 1});
    const auto pixels = backend_->ReadPixels();
    ASSERT_EQ(pixels.size(), 128u);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(At(pixels, x, y),
                      inside ? (Color32{255, 0, 0, 255}) : (Color32{0, 0, 0, 255}))
                << x << "," << y;
        }
    }
}

// The 2 by 1 target is drawn four times as large, so its texels meet at x = 4. Pixel 3 is still
// pure green and pixel 4 pure blue, with no mixture between, and pixel 8 is past the quad.
TEST_F(OffscreenTest, ARenderTargetIsDrawnIntoThenScaledWithNearestFiltering) {
    auto target = backend_->CreateTexture(2, 1, gfx::TextureKind::RenderTarget);
    backend_->SetTarget(target.get());
    EXPECT_EQ(backend_->TargetSize(), (gfx::Size{2, 1}));
    backend_->Fill({0, 0, 1, 1}, {0, 1, 0, 1});
    backend_->Fill({1, 0, 1, 1}, {0, 0, 1, 1});
    // Null makes the screen the target again; without it the fill and the quad below would go into
    // the texture.
    backend_->SetTarget(nullptr);
    backend_->Fill({0, 0, 16, 8}, Color::Black());
    Quad(target.get(), 0, 0, 8, 4, Color::White());
    const auto pixels = backend_->ReadPixels();
    EXPECT_EQ(At(pixels, 3, 3), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(pixels, 4, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(pixels, 8, 0), (Color32{0, 0, 0, 255}));
}

// Tint and opacity multiply the white texel, then blend over black: red is 255 * 0.5, about 128,
// and green 255 * 0.5 * 0.5, about 64. The margin of 2 allows for rounding.
TEST_F(OffscreenTest, ATintedHalfTransparentQuadBlendsOverWhatIsThere) {
    auto white = backend_->CreateTexture(1, 1, gfx::TextureKind::Streaming);
    const Color32 pixel{255, 255, 255, 255};
    backend_->UploadPixels(*white, std::span(&pixel, 1));
    backend_->Fill({0, 0, 16, 8}, Color::Black());
    Quad(white.get(), 0, 0, 4, 4, {1, 0.5f, 0, 0.5f});
    const auto got = At(backend_->ReadPixels(), 1, 1);
    EXPECT_NEAR(got.r, 128, 2);
    EXPECT_NEAR(got.g, 64, 2);
    EXPECT_EQ(got.b, 0);
}

TEST_F(OffscreenTest, TheScreenIsWrittenAsAPngThatLoadsBackWithItsSize) {
    const ScratchFolder folder("ballsort-offscreen-");
    const auto file = folder / "screen.png";
    backend_->Fill({0, 0, 16, 8}, {1, 0, 0, 1});
    ASSERT_TRUE(backend_->SaveScreenPng(file));
    const auto loaded = backend_->LoadTexture(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 16);
    EXPECT_EQ(loaded->Height(), 8);
    // The first texture is still held here, yet loading the path again must fail: a file that is
    // gone is not answered with the earlier picture.
    std::filesystem::remove(file);
    EXPECT_EQ(backend_->LoadTexture(file), nullptr);
}

// What the screen shows is opaque, whatever opacity blending left in its pixels: a picture of it
// has no see-through pixel.
TEST_F(OffscreenTest, APictureOfTheScreenIsOpaque) {
    const ScratchFolder folder("ballsort-offscreen-");
    const auto file = folder / "screen.png";
    // The fill stores its colour without blending it: 0.2, 0.3 and 0.4 of 255 are the 51, 77 and
    // 102 expected at the end. Its opacity of 0.5 is what must not reach the file.
    backend_->Fill({0, 0, 16, 8}, {0.2f, 0.3f, 0.4f, 0.5f});
    Quad(nullptr, 2, 2, 4, 4, {1.0f, 0.0f, 0.0f, 0.3f});
    ASSERT_TRUE(backend_->SaveScreenPng(file));
    const auto loaded = backend_->LoadTexture(file);
    ASSERT_NE(loaded, nullptr);
    backend_->SetTarget(nullptr);
    backend_->Fill({0, 0, 16, 8}, Color::Black());
    // Black lies under the reloaded picture, so a see-through pixel would come out darker: at half
    // opacity, 51 would drop to about 26.
    Quad(loaded.get(), 0, 0, 16, 8);
    for (const Color32& p : backend_->ReadPixels()) EXPECT_EQ(p.a, 255);
    EXPECT_EQ(At(backend_->ReadPixels(), 0, 0), (Color32{51, 77, 102, 255}))
        << "drawn as it was shown, not blended over black";
}

// A character the font lacks has no advance at all, rather than a zero one. A space has nothing to
// draw, so its glyph is null and callers must check for that.
TEST_F(OffscreenTest, TheShippedFontMeasuresAndDrawsCharacters) {
    const auto file = Resources::Find("fonts/DejaVuSans", {".ttf"});
    ASSERT_TRUE(file.has_value());
    const auto font = backend_->LoadFont(*file, 12);
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->Advance(U'W').value_or(0), font->Advance(U'i').value_or(0));
    EXPECT_FALSE(font->Advance(U'\u4E2D').has_value());
    EXPECT_EQ(font->Glyph(U' '), nullptr);
    const auto glyph = font->Glyph(U'A');
    ASSERT_NE(glyph, nullptr);
    EXPECT_GE(glyph->Height(), font->Ascent());
}

// A glyph's ink takes in every pixel it lights and no row or column more, though its picture is
// a whole line tall: the pixel layer lets pictures beside the ink go before the glyph.
TEST(SdlFont, AGlyphsInkBoundsWhatItLights) {
    const auto file = Resources::Find("fonts/DejaVuSans", {".ttf"});
    ASSERT_TRUE(file.has_value());
    // The characters put their ink in different places: a full stop low down, an underscore and a
    // j's tail below the baseline, an accent above a capital.
    for (const char32_t c : {U'A', U'.', U'_', U'j', U'\u00C9'}) {
        auto backend = SdlRenderBackend::CreateOffscreen(32, 32);
        ASSERT_NE(backend, nullptr);
        // The font is only a temporary in this statement; the glyph is held by its own pointer and
        // is used on its own from here.
        const auto glyph = backend->LoadFont(*file, 16)->Glyph(c);
        ASSERT_NE(glyph, nullptr);
        const int w = glyph->Width();
        const int h = glyph->Height();
        // A glyph larger than the screen would be cut off, and the bounds measured below would be
        // too small.
        ASSERT_LE(w, 32);
        ASSERT_LE(h, 32);
        backend->Fill({0, 0, 32, 32}, Color::Black());
        // The quad is as large as the glyph's picture, so each texel falls on one pixel and the
        // pixel bounds can be compared with Ink directly.
        const gfx::Vertex corners[4] = {{0, 0, 0, 0, Color::White()},
                                        {float(w), 0, 1, 0, Color::White()},
                                        {float(w), float(h), 1, 1, Color::White()},
                                        {0, float(h), 0, 1, Color::White()}};
        backend->DrawQuad(glyph.get(), corners);
        const std::vector<Color32> px = backend->ReadPixels({0, 0, w, h});
        // The bounds start inside out, so the first lit pixel sets all four. Right and bottom are
        // one past the last lit pixel: ink in columns 2 to 4 gives left 2, right 5 and a width of
        // 3.
        int left = w, top = h, right = 0, bottom = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[static_cast<std::size_t>(y * w + x)].r != 0) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x + 1);
                    bottom = std::max(bottom, y + 1);
                }
        EXPECT_EQ(glyph->Ink(), (gfx::RectI{left, top, right - left, bottom - top}))
            << "character " << static_cast<int>(c);
        // Guards against an Ink that merely returns the picture's full height.
        EXPECT_LT(glyph->Ink().height, h) << "character " << static_cast<int>(c);
    }
}

// A tinted part of a picture, drawn frame after frame (drawn from a tinted copy once it is seen
// again), blends as the tint says every time, opaque and see-through texels alike; so does a
// fade, whose tint changes each frame.
TEST(SdlTintedPictures, DrawTheSameEveryFrame) {
    const ScratchFolder scratch("ballsort-tint-");
    // 6 x 230, as tall as a sheet: see-through but for opaque orange from texel 1, 1 to 5, 5, with
    // half-opaque green in one corner.
    constexpr int kTall = 230;
    // The texels around the part are see-through, so sampling beyond its edges would let the
    // background show through at its border.
    std::vector<Color32> texels(6 * kTall, Color32{10, 20, 30, 0});
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x)
            texels[static_cast<std::size_t>(y * 6 + x)] = {250, 140, 20, 255};
    // Index 7 is 1 * 6 + 1, texel 1, 1: the part's top-left corner, where this replaces the
    // orange.
    texels[7] = {0, 200, 0, 128};
    const auto png = scratch.Path() / "part.png";
    std::string why;
    ASSERT_TRUE(PngFile::Write(png, 6, kTall, texels.data(), why)) << why;
    auto backend = SdlRenderBackend::CreateOffscreen(8, 8);
    ASSERT_NE(backend, nullptr);
    const auto picture = backend->LoadTexture(png);
    ASSERT_NE(picture, nullptr);
    const Color32 under{40, 50, 90, 255};
    // Works out the blend by hand. The tint is rounded to 0 to 255 and multiplied in whole
    // numbers, then the result is laid over the opaque background. For orange under the first
    // tint, red is 250 * 199 / 255 = 195, opacity is 120, and the pixel comes to (195 * 120 + 40 *
    // 135) / 255, about 113.
    const auto expected = [&](Color32 t, Color tint) {
        const auto tinted = [](int c, float by) {
            // The product is taken before the division; dividing first would round nearly every
            // tint down to zero.
            return c * static_cast<int>(by * 255.0f + 0.5f) / 255;
        };
        const int a = tinted(t.a, tint.a);
        const auto blend = [&](int src, int dst) { return (src * a + dst * (255 - a)) / 255.0; };
        return std::array<double, 3>{blend(tinted(t.r, tint.r), under.r),
                                     blend(tinted(t.g, tint.g), under.g),
                                     blend(tinted(t.b, tint.b), under.b)};
    };
    for (int frame = 0; frame < 6; ++frame) {
        // Frames 0 to 3 repeat one tint, which gives a tinted copy the chance to be reused. Frames
        // 4 and 5 are the fade, white at opacities 0.6 and 0.7.
        const Color tint = frame < 4 ? Color{0.78f, 0.6f, 0.9f, 0.47f}
                                     : Color{1.0f, 1.0f, 1.0f, 0.2f + 0.1f * frame};
        // Each frame starts from the plain background, so blends do not build up from one frame to
        // the next.
        backend->Fill({0, 0, 8, 8}, ToColor(under));
        // The part from texel 1, 1 to 5, 5 at pixels 2, 2 to 6, 6.
        const float top = 1.0f / kTall;
        const float bottom = 5.0f / kTall;
        // Four texels cover four pixels each way, so the picture is not scaled and each pixel has
        // one texel to compare with.
        const gfx::Vertex corners[4] = {{2, 2, 1 / 6.0f, top, tint},
                                        {6, 2, 5 / 6.0f, top, tint},
                                        {6, 6, 5 / 6.0f, bottom, tint},
                                        {2, 6, 1 / 6.0f, bottom, tint}};
        backend->DrawQuad(picture.get(), corners);
        // Read before Present, since SDL does not promise that the drawn pixels survive it.
        const std::vector<Color32> px = backend->ReadPixels();
        backend->Present();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
                // Pixel x, y shows texel x - 1, y - 1, so pixel 2, 2 is the green corner. Outside
                // the part a fully see-through texel stands in, for which the expected blend is
                // just the background.
                const Color32 t = inside ? texels[static_cast<std::size_t>((y - 1) * 6 + x - 1)]
                                         : Color32{0, 0, 0, 0};
                const auto want = expected(t, tint);
                const Color32 got = px[static_cast<std::size_t>(y * 8 + x)];
                EXPECT_NEAR(got.r, want[0], 2) << "frame " << frame << " pixel " << x << "," << y;
                EXPECT_NEAR(got.g, want[1], 2) << "frame " << frame << " pixel " << x << "," << y;
                EXPECT_NEAR(got.b, want[2], 2) << "frame " << frame << " pixel " << x << "," << y;
            }
        }
    }
}

// An upright picture lands texel for texel where its corners say, turned over when its texture
// coordinates run backwards, scaled when its quad is larger.
TEST(SdlUprightPictures, LandTexelForTexel) {
    const ScratchFolder scratch("ballsort-upright-");
    const std::vector<Color32> texels = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    const auto png = scratch.Path() / "four.png";
    std::string why;
    ASSERT_TRUE(PngFile::Write(png, 2, 2, texels.data(), why)) << why;
    // The u and v values are the texture coordinates at the quad's left, top, right and bottom;
    // running them from 1 to 0 turns the picture over on that axis.
    struct Case {
        const char* name;
        float u0, v0, u1, v1;
        float size;      // screen pixels a side
        int texelAt[4];  // the texel shown at each quarter: top-left, top-right, bottom-left,
                         // -right
    };
    const Case cases[] = {{"as it is", 0, 0, 1, 1, 2, {0, 1, 2, 3}},
                          {"left to right", 1, 0, 0, 1, 2, {1, 0, 3, 2}},
                          {"upside down", 0, 1, 1, 0, 2, {2, 3, 0, 1}},
                          {"both", 1, 1, 0, 0, 2, {3, 2, 1, 0}},
                          {"twice the size", 0, 0, 1, 1, 4, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        auto backend = SdlRenderBackend::CreateOffscreen(6, 6);
        ASSERT_NE(backend, nullptr);
        const auto picture = backend->LoadTexture(png);
        ASSERT_NE(picture, nullptr);
        backend->Fill({0, 0, 6, 6}, Color::Black());
        // The quad starts at pixel 1 and e is its exclusive far edge: size 2 covers pixels 1 and
        // 2, size 4 covers 1 to 4. The border left around it shows any spill.
        const float e = 1 + c.size;
        const gfx::Vertex corners[4] = {{1, 1, c.u0, c.v0, Color::White()},
                                        {e, 1, c.u1, c.v0, Color::White()},
                                        {e, e, c.u1, c.v1, Color::White()},
                                        {1, e, c.u0, c.v1, Color::White()}};
        backend->DrawQuad(picture.get(), corners);
        const std::vector<Color32> px = backend->ReadPixels();
        // Screen pixels per texel: 1 at size 2 and 2 at size 4.
        const int half = static_cast<int>(c.size) / 2;
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool inside = x >= 1 && y >= 1 && x < e && y < e;
                // Finds the quarter the pixel lies in, then the texel shown there. At size 4,
                // pixel 3, 1 is in column (3 - 1) / 2 = 1 of row 0, so it shows the second texel,
                // green.
                const Color32 want = inside ? texels[static_cast<std::size_t>(
                                                  c.texelAt[((y - 1) / half) * 2 + (x - 1) / half])]
                                            : Color32{0, 0, 0, 255};
                EXPECT_EQ(px[static_cast<std::size_t>(y * 6 + x)], want)
                    << c.name << ", pixel " << x << "," << y;
            }
        }
    }
}

// A part of a picture with no see-through texel replaces what is under it; a part with one still
// blends there, however often the opaque part was drawn before.
TEST(SdlUprightPictures, OnlyWhollyOpaquePartsReplace) {
    const ScratchFolder scratch("ballsort-opaque-");
    const std::vector<Color32> texels = {{255, 0, 0, 255}, {0, 255, 0, 128}};
    const auto png = scratch.Path() / "two.png";
    std::string why;
    ASSERT_TRUE(PngFile::Write(png, 2, 1, texels.data(), why)) << why;
    auto backend = SdlRenderBackend::CreateOffscreen(2, 2);
    ASSERT_NE(backend, nullptr);
    const auto picture = backend->LoadTexture(png);
    ASSERT_NE(picture, nullptr);
    // Draws the picture's left part, up to texture coordinate right, on row y. The width follows
    // it at one pixel per texel: 0.5 draws one pixel and 1.0 draws two.
    const auto draw = [&](float y, float right) {
        const gfx::Vertex corners[4] = {{0, y, 0, 0, Color::White()},
                                        {right * 2, y, right, 0, Color::White()},
                                        {right * 2, y + 1, right, 1, Color::White()},
                                        {0, y + 1, 0, 1, Color::White()}};
        backend->DrawQuad(picture.get(), corners);
    };
    backend->Fill({0, 0, 2, 2}, {0, 0, 1, 1});
    draw(0, 0.5f);  // the red texel alone
    // The repeat draws the same opaque part again, so that anything remembered about it is in
    // place before the whole picture is drawn.
    draw(0, 0.5f);
    draw(1, 1.0f);  // both
    const std::vector<Color32> px = backend->ReadPixels();
    // The screen is two pixels wide, so px[0] is the top left and px[2] and px[3] are the bottom
    // row, where both texels were drawn.
    EXPECT_EQ(px[0], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(px[2], (Color32{255, 0, 0, 255}));
    // Green at opacity 128 over full blue leaves 128 of green and 255 - 128 = 127 of blue.
    EXPECT_NEAR(px[3].g, 128, 2);
    EXPECT_NEAR(px[3].b, 127, 2) << "the blue under the see-through green";
}

}  // namespace
}  // namespace engine::sdl

// Offscreen drawing with SDL's software renderer: exact pixels, targets, pictures and fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/Resources.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "tests/support/ScratchFolder.h"

namespace engine::sdl {
namespace {

using gfx::Color32;

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(backend_, nullptr); }

    Color32 At(const std::vector<Color32>& pixels, int x, int y, int width = 16) {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }

    void Quad(const gfx::Texture* tex, float x, float y, float w, float h,
              Color c = Color::White()) {
        const gfx::Vertex corners[4] = {
            {x, y, 0, 0, c}, {x + w, y, 1, 0, c}, {x + w, y + h, 1, 1, c}, {x, y + h, 0, 1, c}};
        backend_->DrawQuad(tex, corners);
    }

    std::shared_ptr<SdlRenderBackend> backend_ = SdlRenderBackend::CreateOffscreen(16, 8);
};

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

TEST_F(OffscreenTest, ARenderTargetIsDrawnIntoThenScaledWithNearestFiltering) {
    auto target = backend_->CreateTexture(2, 1, gfx::TextureKind::RenderTarget);
    backend_->SetTarget(target.get());
    EXPECT_EQ(backend_->TargetSize(), (gfx::Size{2, 1}));
    backend_->Fill({0, 0, 1, 1}, {0, 1, 0, 1});
    backend_->Fill({1, 0, 1, 1}, {0, 0, 1, 1});
    backend_->SetTarget(nullptr);
    backend_->Fill({0, 0, 16, 8}, Color::Black());
    Quad(target.get(), 0, 0, 8, 4, Color::White());
    const auto pixels = backend_->ReadPixels();
    EXPECT_EQ(At(pixels, 3, 3), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(pixels, 4, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(pixels, 8, 0), (Color32{0, 0, 0, 255}));
}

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
    std::filesystem::remove(file);
    EXPECT_EQ(backend_->LoadTexture(file), nullptr);
}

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
    for (const char32_t c : {U'A', U'.', U'_', U'j', U'\u00C9'}) {
        auto backend = SdlRenderBackend::CreateOffscreen(32, 32);
        ASSERT_NE(backend, nullptr);
        const auto glyph = backend->LoadFont(*file, 16)->Glyph(c);
        ASSERT_NE(glyph, nullptr);
        const int w = glyph->Width();
        const int h = glyph->Height();
        ASSERT_LE(w, 32);
        ASSERT_LE(h, 32);
        backend->Fill({0, 0, 32, 32}, Color::Black());
        const gfx::Vertex corners[4] = {{0, 0, 0, 0, Color::White()},
                                        {float(w), 0, 1, 0, Color::White()},
                                        {float(w), float(h), 1, 1, Color::White()},
                                        {0, float(h), 0, 1, Color::White()}};
        backend->DrawQuad(glyph.get(), corners);
        const std::vector<Color32> px = backend->ReadPixels({0, 0, w, h});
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
        EXPECT_LT(glyph->Ink().height, h) << "character " << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace engine::sdl

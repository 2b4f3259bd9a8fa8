// A camera's pixel-art layer gives the picture that drawing straight on the screen gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/PixelLayer.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "tests/support/ScratchFolder.h"

namespace engine::gfx {
namespace {

constexpr int kScreen = 8;  // screen pixels; the layer has half as many each way
constexpr int kArt = 4;

void Quad(RenderBackend& backend, const Texture* texture, float x, float y, float size, Color c) {
    const Vertex corners[4] = {{x, y, 0, 0, c},
                               {x + size, y, 1, 0, c},
                               {x + size, y + size, 1, 1, c},
                               {x, y + size, 0, 1, c}};
    backend.DrawQuad(texture, corners);
}

// The drawings of a camera's frame, in screen pixels on whole art pixels, given where to draw.
using Frame = std::function<void(RenderBackend& backend, const Texture& glyph)>;

struct Case {
    std::string name;
    Frame frame;
};

// One white screen pixel that must keep the screen's resolution, like a glyph of text.
std::shared_ptr<Texture> Glyph(sdl::SdlRenderBackend& backend) {
    auto glyph = backend.CreateTexture(1, 1, TextureKind::RenderTarget);
    backend.SetTarget(glyph.get());
    backend.Fill({0, 0, 1, 1}, Color::White());
    backend.SetTarget(nullptr);
    glyph->SetFullResolution(true);
    return glyph;
}

std::vector<Color32> Straight(const Frame& frame) {
    auto backend = sdl::SdlRenderBackend::CreateOffscreen(kScreen, kScreen);
    const auto glyph = Glyph(*backend);
    backend->Fill({0, 0, kScreen, kScreen}, Color::Black());
    frame(*backend, *glyph);
    return backend->ReadPixels();
}

std::vector<Color32> Layered(const Frame& frame) {
    auto backend = sdl::SdlRenderBackend::CreateOffscreen(kScreen, kScreen);
    const auto glyph = Glyph(*backend);
    backend->Fill({0, 0, kScreen, kScreen}, Color::Black());
    PixelLayer layer;
    EXPECT_TRUE(layer.Begin(*backend, {0, 0, kScreen, kScreen}, {kArt, kArt}));
    frame(layer, *glyph);
    layer.End();
    return backend->ReadPixels();
}

const Color kClear{0.2f, 0.3f, 0.4f, 1.0f};
const Color kSeeThroughRed{1.0f, 0.2f, 0.0f, 0.5f};

class PixelLayerTest : public ::testing::TestWithParam<Case> {};

// Every pixel the same but for rounding: at most three levels off over its three channels.
void ExpectWithinOneLevel(const std::vector<Color32>& straight, const std::vector<Color32>& layered,
                          const std::string& what) {
    ASSERT_EQ(straight.size(), layered.size()) << what;
    ASSERT_FALSE(straight.empty()) << what;
    for (std::size_t i = 0; i < straight.size(); ++i) {
        const Color32 a = straight[i];
        const Color32 b = layered[i];
        EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 3)
            << what << ", pixel " << i % kScreen << "," << i / kScreen << ": " << int(a.r) << " "
            << int(a.g) << " " << int(a.b) << " straight, " << int(b.r) << " " << int(b.g) << " "
            << int(b.b) << " layered";
    }
}

TEST_P(PixelLayerTest, GivesTheStraightPictureWithinOneLevel) {
    ExpectWithinOneLevel(Straight(GetParam().frame), Layered(GetParam().frame), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PixelLayerTest,
    ::testing::Values(
        Case{"OpaqueOverTheClear",
             [](RenderBackend& b, const Texture&) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 Quad(b, nullptr, 2, 2, 4, {0, 1, 0, 1});
             }},
        Case{"SeeThroughOverTheClear",
             [](RenderBackend& b, const Texture&) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 Quad(b, nullptr, 2, 2, 4, kSeeThroughRed);
             }},
        // After a glyph the layer starts clear: a see-through colour must not come out darker.
        Case{"SeeThroughAfterAGlyph",
             [](RenderBackend& b, const Texture& glyph) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 Quad(b, &glyph, 3, 3, 1, Color::White());
                 Quad(b, nullptr, 2, 2, 4, kSeeThroughRed);
             }},
        Case{"TwoSeeThroughColoursStackedAfterAGlyph",
             [](RenderBackend& b, const Texture& glyph) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 Quad(b, &glyph, 1, 1, 1, Color::White());
                 Quad(b, nullptr, 0, 0, 6, kSeeThroughRed);
                 Quad(b, nullptr, 2, 2, 6, {0.0f, 0.0f, 1.0f, 0.25f});
             }},
        Case{"BlackShadeOverAGlyph",
             [](RenderBackend& b, const Texture& glyph) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 Quad(b, &glyph, 5, 5, 1, Color::White());
                 Quad(b, nullptr, 0, 0, 8, {0, 0, 0, 0.75f});
             }},
        // Glyphs wait for the layer's next copy: pictures beside them must not cover them, and a
        // picture over one must still cover it.
        Case{"PicturesBesideAndOverWaitingGlyphs",
             [](RenderBackend& b, const Texture& glyph) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 Quad(b, &glyph, 1, 1, 1, Color::White());
                 Quad(b, &glyph, 6, 1, 1, Color::White());
                 Quad(b, nullptr, 4, 0, 2, {0, 1, 0, 1});    // between the two
                 Quad(b, nullptr, 6, 0, 2, kSeeThroughRed);  // over the second
                 Quad(b, &glyph, 2, 6, 1, Color::White());
                 Quad(b, nullptr, 0, 4, 2, {0, 0, 1, 1});  // beside the third
             }},
        // A see-through colour over waiting glyphs of other colours, as a dim over text.
        Case{"TintedShadeOverTintedGlyphs",
             [](RenderBackend& b, const Texture& glyph) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 Quad(b, &glyph, 1, 1, 2, {1.0f, 0.8f, 0.1f, 1.0f});
                 Quad(b, &glyph, 5, 2, 1, {0.2f, 1.0f, 0.6f, 0.5f});
                 Quad(b, nullptr, 0, 0, 8, {0.1f, 0.15f, 0.3f, 0.7f});
                 Quad(b, nullptr, 2, 4, 4, kSeeThroughRed);
             }},
        // A shade that covers only part of a glyph.
        Case{"ShadeOverPartOfAGlyph",
             [](RenderBackend& b, const Texture& glyph) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 Quad(b, &glyph, 3, 3, 2, Color::White());
                 Quad(b, nullptr, 4, 0, 4, {0, 0, 0, 0.75f});
             }},
        // A picture drawn under a clip over a waiting glyph: all the layer is copied under it.
        Case{"ClippedOverAGlyph",
             [](RenderBackend& b, const Texture& glyph) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 Quad(b, &glyph, 5, 5, 1, Color::White());
                 const RectI left{0, 0, 4, kScreen};
                 b.SetClip(&left);
                 Quad(b, nullptr, 0, 0, 8, {0, 0, 0, 0.75f});
                 b.SetClip(nullptr);
             }},
        // A waiting glyph is drawn with the clip it was drawn with, not the one set since.
        Case{"AGlyphKeepsItsClip",
             [](RenderBackend& b, const Texture& glyph) {
                 b.Fill({0, 0, kScreen, kScreen}, kClear);
                 const RectI left{0, 0, 4, kScreen};
                 b.SetClip(&left);
                 Quad(b, &glyph, 5, 5, 1, Color::White());  // clipped away
                 Quad(b, &glyph, 1, 5, 1, Color::White());
                 b.SetClip(nullptr);
                 Quad(b, nullptr, 4, 0, 2, {0, 1, 0, 1});
             }},
        // One see-through art pixel over screen pixels of different colours blends each.
        Case{"SeeThroughOverStripesFinerThanTheArt",
             [](RenderBackend& b, const Texture&) {
                 for (int x = 1; x < kScreen; x += 2) b.Fill({x, 0, 1, kScreen}, {1, 1, 0, 1});
                 Quad(b, nullptr, 0, 0, kScreen, kSeeThroughRed);
             }},
        // Without a clear of the camera's own, the layer lays its drawings over the screen.
        Case{"NoClearOverTheScreen",
             [](RenderBackend& b, const Texture&) {
                 Quad(b, nullptr, 0, 0, 4, {1, 1, 0, 1});
                 Quad(b, nullptr, 2, 2, 4, kSeeThroughRed);
             }}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(PixelLayer, AGlyphKeepsTheScreensResolutionAndWhatFollowsCoversIt) {
    const std::vector<Color32> layered = Layered([](RenderBackend& b, const Texture& glyph) {
        b.Fill({0, 0, kScreen, kScreen}, kClear);
        Quad(b, &glyph, 1, 1, 1, Color::White());  // one screen pixel, half an art pixel
        Quad(b, &glyph, 5, 5, 1, Color::White());
        Quad(b, nullptr, 4, 4, 4, {0, 0, 1, 1});  // drawn after the second glyph: over it
    });
    const auto at = [&](int x, int y) {
        return layered[static_cast<std::size_t>(y * kScreen + x)];
    };
    EXPECT_EQ(at(1, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(at(0, 1), ToColor32(kClear));
    EXPECT_EQ(at(5, 5), (Color32{0, 0, 255, 255}));
}

// The layer is cleared as it is next drawn into, not as it is copied: what one frame left in it
// must not come back in the next, whether that frame clears the camera or not.
TEST(PixelLayer, NothingOfTheLastFrameComesBack) {
    auto backend = sdl::SdlRenderBackend::CreateOffscreen(kScreen, kScreen);
    PixelLayer layer;
    const auto frame = [&](const std::function<void()>& draw) {
        backend->Fill({0, 0, kScreen, kScreen}, Color::Black());
        EXPECT_TRUE(layer.Begin(*backend, {0, 0, kScreen, kScreen}, {kArt, kArt}));
        draw();
        layer.End();
        return backend->ReadPixels();
    };
    const Color32 black = ToColor32(Color::Black());
    frame([&] { Quad(layer, nullptr, 0, 0, 4, {1, 1, 0, 1}); });
    // Two corners, so that the copy takes in the whole layer.
    std::vector<Color32> next = frame([&] {
        Quad(layer, nullptr, 6, 0, 2, {0, 0, 1, 1});
        Quad(layer, nullptr, 0, 6, 2, {0, 0, 1, 1});
    });
    EXPECT_EQ(next[0], black) << "the first frame's picture, without a clear";
    EXPECT_EQ(next[6], (Color32{0, 0, 255, 255}));
    frame([&] { layer.Fill({0, 0, kScreen, kScreen}, kClear); });
    next = frame([&] { Quad(layer, nullptr, 0, 0, 2, {0, 1, 0, 1}); });
    EXPECT_EQ(next[7 * kScreen + 7], black) << "the last frame's clear";
    EXPECT_EQ(next[0], (Color32{0, 255, 0, 255}));
}

// A glyph lights only its ink, the middle of three screen pixels here: a picture over the rest of
// it goes under the glyph's ink all the same, and one over its ink still covers it.
TEST(PixelLayer, APictureBesideAGlyphsInkAndOneOverIt) {
    const auto glyphOn = [](RenderBackend& backend) {
        auto glyph = backend.CreateTexture(1, 3, TextureKind::RenderTarget);
        backend.SetTarget(glyph.get());
        backend.Fill({0, 0, 1, 3}, Color::Clear());
        backend.Fill({0, 1, 1, 1}, Color::White());
        backend.SetTarget(nullptr);
        glyph->SetFullResolution(true);
        glyph->SetInk({0, 1, 1, 1});
        return glyph;
    };
    const auto draw = [](RenderBackend& b, const Texture& glyph) {
        b.Fill({0, 0, kScreen, kScreen}, kClear);
        const Vertex tall[4] = {{1, 1, 0, 0, Color::White()},
                                {2, 1, 1, 0, Color::White()},
                                {2, 7, 1, 1, Color::White()},
                                {1, 7, 0, 1, Color::White()}};  // its ink on rows 3 and 4
        b.DrawQuad(&glyph, tall);
        Quad(b, nullptr, 0, 0, 2, {0, 1, 0, 1});  // over the transparent top
        Quad(b, nullptr, 0, 4, 2, {0, 0, 1, 1});  // over the lower half of the ink
    };
    auto straightScreen = sdl::SdlRenderBackend::CreateOffscreen(kScreen, kScreen);
    draw(*straightScreen, *glyphOn(*straightScreen));
    const std::vector<Color32> straight = straightScreen->ReadPixels();

    auto screen = sdl::SdlRenderBackend::CreateOffscreen(kScreen, kScreen);
    const auto glyph = glyphOn(*screen);
    PixelLayer layer;
    ASSERT_TRUE(layer.Begin(*screen, {0, 0, kScreen, kScreen}, {kArt, kArt}));
    draw(layer, *glyph);
    layer.End();
    const std::vector<Color32> layered = screen->ReadPixels();
    const auto at = [&](const std::vector<Color32>& px, int x, int y) {
        return px[static_cast<std::size_t>(y * kScreen + x)];
    };
    EXPECT_EQ(at(straight, 1, 3), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(at(straight, 1, 4), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(at(straight, 1, 1), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(straight, layered);
}

// The camera's clear waits for the layer's first picture: one opaque all over it leaves no trace
// of the clear, one with a see-through texel shows the clear through it, and a frame with no
// picture at all is the clear.
TEST(PixelLayer, TheClearUnderAPictureOverAllTheLayer) {
    const ScratchFolder scratch("ballsort-layer-");
    const auto picture = [&](const char* name, std::uint8_t alpha) {
        std::vector<Color32> texels(kArt * kArt, Color32{200, 100, 50, 255});
        texels[5].a = alpha;
        const auto png = scratch.Path() / name;
        std::string why;
        EXPECT_TRUE(sdl::PngFile::Write(png, kArt, kArt, texels.data(), why)) << why;
        return png;
    };
    const auto opaque = picture("opaque.png", 255);
    const auto seeThrough = picture("see-through.png", 100);
    for (const auto* file :
         {&opaque, &seeThrough, static_cast<const std::filesystem::path*>(nullptr)}) {
        const auto draw = [&](RenderBackend& b, const Texture* texture) {
            b.Fill({0, 0, kScreen, kScreen}, kClear);
            if (texture) Quad(b, texture, 0, 0, kScreen, Color::White());
        };
        auto straightScreen = sdl::SdlRenderBackend::CreateOffscreen(kScreen, kScreen);
        const auto straightPicture = file ? straightScreen->LoadTexture(*file) : nullptr;
        draw(*straightScreen, straightPicture.get());
        const std::vector<Color32> straight = straightScreen->ReadPixels();

        auto screen = sdl::SdlRenderBackend::CreateOffscreen(kScreen, kScreen);
        const auto layeredPicture = file ? screen->LoadTexture(*file) : nullptr;
        screen->Fill({0, 0, kScreen, kScreen}, Color::Black());
        PixelLayer layer;
        ASSERT_TRUE(layer.Begin(*screen, {0, 0, kScreen, kScreen}, {kArt, kArt}));
        draw(layer, layeredPicture.get());
        layer.End();
        const std::vector<Color32> layered = screen->ReadPixels();
        const std::string name = file ? file->filename().string() : "no picture";
        ExpectWithinOneLevel(straight, layered, name);
        EXPECT_EQ(layered[0], (Color32{file ? std::uint8_t{200} : ToColor32(kClear).r,
                                       file ? std::uint8_t{100} : ToColor32(kClear).g,
                                       file ? std::uint8_t{50} : ToColor32(kClear).b, 255}))
            << name;
    }
}

}  // namespace
}  // namespace engine::gfx

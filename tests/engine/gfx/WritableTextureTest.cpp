// Memory pixels of writable textures: bottom-left origin, bounds, whole replacement.
#include <gtest/gtest.h>

#include "engine/gfx/WritableTexture.h"
#include "engine/loop/HeadlessRunner.h"

namespace engine::gfx {
namespace {

TEST(WritableTexture, KeepsPixelsFromTheBottomLeftAndIgnoresWritesOutside) {
    HeadlessRunner runner;  // uploads go to its drawing backend
    WritableTexture tex(3, 2, Color::Black());
    tex.SetPixel(2, 1, Color::White());
    tex.SetPixel(3, 0, Color::White());
    tex.SetPixel(-1, 0, Color::White());
    EXPECT_EQ(tex.GetPixel(2, 1), Color::White());
    EXPECT_EQ(tex.GetPixels()[5], Color::White());  // row 1 is the second row in memory
    EXPECT_EQ(tex.GetPixel(5, 5), Color::Clear());
    tex.SetPixels(std::vector<Color>(2, Color::White()));  // wrong count: ignored
    EXPECT_EQ(tex.GetPixel(0, 0), Color::Black());
    tex.Apply();
    ASSERT_NE(tex.Uploaded(), nullptr);
    EXPECT_EQ(tex.Uploaded()->Width(), 3);
}

}  // namespace
}  // namespace engine::gfx

// Playing through SDL_mixer on the dummy sound driver: lengths, play state and positions.
#include "engine/sdl/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include "WavFile.h"

namespace engine::sdl {
namespace {

TEST(SdlMixerBackend, PlaysAClipFromAStartPositionAndStopsIt) {
    const auto mixer = SdlMixerBackend::Create();
    ASSERT_NE(mixer, nullptr);
    const auto file = std::filesystem::temp_directory_path() / "ballsort_mixer.wav";
    sound::testing::WriteSilentWav(file, 1.0f);
    const auto clip = mixer->LoadClip(file, "Sfx/silence");
    std::filesystem::remove(file);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 1.0f, 0.01f);
    const int voice = mixer->OpenVoice();
    mixer->Play(voice, clip, false, 0.5f, 0.5f);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    EXPECT_GE(mixer->Position(voice), 0.5f);
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    mixer->Play(voice, clip, false, 1.0f, 2.0f);  // past the end: nothing plays
    EXPECT_FALSE(mixer->IsPlaying(voice));
    EXPECT_EQ(mixer->LoadClip("/nonexistent/file.wav", "x"), nullptr);
}

}  // namespace
}  // namespace engine::sdl

// Playing through SDL_mixer on the dummy sound driver: lengths, play state and positions.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "WavFile.h"
#include "engine/sdl/SdlMixerBackend.h"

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

TEST(SdlMixerBackend, APausedVoiceHoldsItsPlaceAndANewPlayWaitsForTheResume) {
    const auto mixer = SdlMixerBackend::Create();
    ASSERT_NE(mixer, nullptr);
    const auto file = std::filesystem::temp_directory_path() / "ballsort_mixer_pause.wav";
    sound::testing::WriteSilentWav(file, 2.0f);
    const auto clip = mixer->LoadClip(file, "Sfx/silence");
    std::filesystem::remove(file);
    ASSERT_NE(clip, nullptr);
    const int playing = mixer->OpenVoice();
    const int later = mixer->OpenVoice();
    mixer->Play(playing, clip, false, 1.0f, 0.5f);
    mixer->SetPaused(true);
    const float held = mixer->Position(playing);
    mixer->Play(later, clip, false, 1.0f, 0.25f);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(mixer->IsPlaying(playing));
    EXPECT_FLOAT_EQ(mixer->Position(playing), held);
    EXPECT_FLOAT_EQ(mixer->Position(later), 0.25f);
    mixer->SetPaused(false);
    // Well under the 200 ms paused, however slow the machine: the pause is not counted.
    EXPECT_LT(mixer->Position(playing) - held, 0.15f);
    EXPECT_LT(mixer->Position(later), 0.4f);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GT(mixer->Position(playing), held);
}

}  // namespace
}  // namespace engine::sdl

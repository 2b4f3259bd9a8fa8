// Playing on the dummy sound driver (lengths, play state and positions) and on the disk driver,
// which writes what the device plays to a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "WavFile.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "tests/support/ScratchFolder.h"

namespace engine::sdl {
namespace {

// A mixer on the dummy driver and a silent clip of it, loaded from a file already gone: the
// clip holds its samples.
class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(mixer, nullptr); }

    std::shared_ptr<sound::SoundClip> SilentClip(float seconds) {
        const ScratchFolder folder("ballsort-mixer-");
        const auto file = folder / "silence.wav";
        sound::testing::WriteSilentWav(file, seconds);
        auto clip = mixer->LoadClip(file, "Sfx/silence");
        std::filesystem::remove(file);
        return clip;
    }

    const std::shared_ptr<SdlMixerBackend> mixer = SdlMixerBackend::Create();
};

TEST_F(SdlMixerBackendTest, PlaysAClipFromAStartPositionAndStopsIt) {
    const auto clip = SilentClip(1.0f);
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

TEST_F(SdlMixerBackendTest, APausedVoiceHoldsItsPlaceAndANewPlayWaitsForTheResume) {
    const auto clip = SilentClip(2.0f);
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

// The disk driver for one test: what the device plays goes to `file`, at a real device's pace.
class DiskAudio final {
public:
    explicit DiskAudio(const std::filesystem::path& file) {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (driver) previous_ = driver;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~DiskAudio() {
        if (previous_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

private:
    std::string previous_;
};

TEST(SdlMixerBackend, VoicesAddUpAtTheirVolumesLoudSumsAreClippedAndEndedClipsFallSilent) {
    const ScratchFolder dir("ballsort-mix-");
    const auto played = dir / "played.raw";
    {
        const DiskAudio disk(played);
        const auto mixer = SdlMixerBackend::Create();
        ASSERT_NE(mixer, nullptr);
        // At the device's own rate and layout, so the samples arrive unfiltered.
        sound::testing::WriteSteadyWav(dir / "quiet.wav", 0.15f, 8000, 44100, 2);
        sound::testing::WriteSteadyWav(dir / "loud.wav", 0.15f, 30000, 44100, 2);
        const auto quiet = mixer->LoadClip(dir / "quiet.wav", "Sfx/quiet");
        const auto loud = mixer->LoadClip(dir / "loud.wav", "Sfx/loud");
        ASSERT_NE(quiet, nullptr);
        ASSERT_NE(loud, nullptr);
        const int first = mixer->OpenVoice();
        const int second = mixer->OpenVoice();
        mixer->SetPaused(true);  // both start on the same sample
        mixer->Play(first, quiet, false, 0.5f, 0.0f);
        mixer->Play(second, quiet, false, 0.25f, 0.0f);
        mixer->SetPaused(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(mixer->IsPlaying(first));
        EXPECT_FALSE(mixer->IsPlaying(second));
        mixer->SetPaused(true);
        mixer->Play(first, loud, false, 1.0f, 0.0f);
        mixer->Play(second, loud, false, 1.0f, 0.0f);
        mixer->SetPaused(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(mixer->IsPlaying(first));
    }
    std::ifstream in(played, std::ios::binary);
    std::vector<std::int16_t> samples;
    for (std::int16_t s = 0; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    // 0.15 s of stereo is 13230 samples at each level: the sums, then the ceiling.
    const auto count = [&](std::int16_t level) {
        return std::count(samples.begin(), samples.end(), level);
    };
    EXPECT_EQ(count(6000), 13230);
    EXPECT_EQ(count(32767), 13230);
    EXPECT_EQ(count(0) + count(6000) + count(32767), static_cast<long>(samples.size()))
        << "a level other than silence, the sum or the ceiling";
    ASSERT_GE(samples.size(), 2048u);
    EXPECT_EQ(samples.back(), 0) << "the clips ended: silence";
}

}  // namespace
}  // namespace engine::sdl

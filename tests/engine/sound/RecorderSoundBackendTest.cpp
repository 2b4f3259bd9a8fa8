// The silent recorder: what played where, how long it plays, and clips found by name.
#include <gtest/gtest.h>

#include <string>

#include "WavFile.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/ClipLength.h"
#include "engine/sound/RecorderSoundBackend.h"
#include "tests/support/ScratchFolder.h"

namespace engine::sound {
namespace {

// Runs the recorder as the sound backend over a scratch resource folder with one good clip and one
// broken one. No real time passes: a voice moves on only when a test calls Update, so positions
// can be checked exactly.
class RecorderTest : public ::testing::Test {
protected:
    // The old resource root is saved before it is replaced, because the root is shared beyond this
    // fixture and TearDown has to put it back.
    void SetUp() override {
        std::filesystem::create_directories(root_ / "Sfx");
        testing::WriteSilentWav(root_ / "Sfx" / "click.wav", 0.5f);
        std::ofstream(root_ / "Sfx" / "broken.wav") << "not a sound";
        previous_ = Resources::Root();
        Resources::SetRoot(root_);
        Audio::SetBackend(recorder_);
    }
    void TearDown() override {
        Audio::SetBackend(nullptr);
        Resources::SetRoot(previous_);
    }

    HeadlessRunner runner_;  // the sound state is the engine's
    const ScratchFolder scratch_{"ballsort-sound-test-"};
    // Must stay below scratch_: members are initialized in the order they are declared, and this
    // one reads the folder's path.
    const std::filesystem::path root_ = scratch_.Path();
    std::filesystem::path previous_;
    std::shared_ptr<RecorderSoundBackend> recorder_ = std::make_shared<RecorderSoundBackend>();
};

// The pause belongs to Audio, not to one backend, which is why a backend set during it starts
// paused.
TEST_F(RecorderTest, PausedSoundsHoldTheirPlaceAndABackendSetMeanwhileStartsPaused) {
    const auto click = Audio::LoadClip("Sfx/click");
    ASSERT_NE(click, nullptr);
    const int voice = recorder_->OpenVoice();
    recorder_->Play(voice, click, false, 1.0f, 0.0f);
    recorder_->Update(0.125f);
    Audio::SetPaused(true);
    EXPECT_TRUE(recorder_->Paused());
    // Ten seconds is twenty times the clip's length, so the voice would have ended long ago if the
    // pause did not hold it.
    recorder_->Update(10.0f);
    EXPECT_TRUE(recorder_->IsPlaying(voice));
    EXPECT_FLOAT_EQ(recorder_->Position(voice), 0.125f);

    const auto other = std::make_shared<RecorderSoundBackend>();
    Audio::SetBackend(other);
    EXPECT_TRUE(other->Paused());
    // The recorder is set again before the pause ends, so that the resume reaches it.
    Audio::SetBackend(recorder_);
    Audio::SetPaused(false);
    EXPECT_FALSE(Audio::Paused());
    EXPECT_FALSE(recorder_->Paused());
    // The voice goes on from where it was held: 0.125 + 0.125 = 0.25.
    recorder_->Update(0.125f);
    EXPECT_FLOAT_EQ(recorder_->Position(voice), 0.25f);
}

TEST_F(RecorderTest, AClipPlaysForItsLengthUnlessItLoops) {
    const auto click = Audio::LoadClip("Sfx/click");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->Length(), 0.5f);
    const int once = recorder_->OpenVoice();
    const int looped = recorder_->OpenVoice();
    recorder_->Play(once, click, false, 0.8f, 0.0f);
    recorder_->Play(looped, click, true, 1.0f, 0.25f);
    recorder_->Update(0.375f);
    EXPECT_TRUE(recorder_->IsPlaying(once));
    EXPECT_FLOAT_EQ(recorder_->Position(once), 0.375f);
    EXPECT_FLOAT_EQ(recorder_->Position(looped), 0.125f);  // 0.25 + 0.375 wraps past 0.5
    // The single play would be at 0.375 + 0.25 = 0.625, past the 0.5 s length, so it has ended;
    // the looped one is at 0.375 and goes on.
    recorder_->Update(0.25f);
    EXPECT_FALSE(recorder_->IsPlaying(once));
    EXPECT_TRUE(recorder_->IsPlaying(looped));
    recorder_->Stop(looped);
    EXPECT_FALSE(recorder_->IsPlaying(looped));
    ASSERT_EQ(recorder_->History().size(), 2u);
    EXPECT_EQ(recorder_->History()[0].clip, "Sfx/click");
    EXPECT_FLOAT_EQ(recorder_->History()[0].volume, 0.8f);
    EXPECT_TRUE(recorder_->History()[1].loop);
}

// Playing a null clip ends what the voice was playing, and still adds an entry to the history,
// with an empty clip name.
TEST_F(RecorderTest, ANewPlayOnAVoiceCutsOffTheOldOneAndANullClipIsSilent) {
    const auto click = Audio::LoadClip("Sfx/click");
    const int voice = recorder_->OpenVoice();
    recorder_->Play(voice, click, false, 1.0f, 0.0f);
    recorder_->Update(0.25f);
    recorder_->Play(voice, click, false, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(recorder_->Position(voice), 0.0f);
    recorder_->Play(voice, nullptr, false, 1.0f, 0.0f);
    EXPECT_FALSE(recorder_->IsPlaying(voice));
    EXPECT_EQ(recorder_->History().back().clip, "");
}

TEST_F(RecorderTest, AGameLeftPlayingKeepsOnlyTheLatestPlays) {
    const auto click = Audio::LoadClip("Sfx/click");
    const int voice = recorder_->OpenVoice();
    // Enough plays to go over the limit several times, plus a few so that the count need not end
    // on a whole multiple of it.
    const std::size_t plays = 5 * RecorderSoundBackend::KEPT_PLAYS + 7;
    for (std::size_t i = 0; i < plays; ++i) {
        // The start position serves as a serial number, so the loop below can tell which plays
        // were kept.
        recorder_->Play(voice, click, false, 1.0f, static_cast<float>(i));
        ASSERT_LE(recorder_->History().size(), 2 * RecorderSoundBackend::KEPT_PLAYS);
    }
    // Also guards the loop below: with fewer entries, history.size() - back would wrap round, as
    // it is unsigned.
    ASSERT_GE(recorder_->History().size(), RecorderSoundBackend::KEPT_PLAYS);
    // The latest plays are kept whole and in order.
    const auto& history = recorder_->History();
    // Counts back from the newest play: back = 1 must be the one started at plays - 1, and so on
    // for KEPT_PLAYS entries.
    for (std::size_t back = 1; back <= RecorderSoundBackend::KEPT_PLAYS; ++back)
        ASSERT_FLOAT_EQ(history[history.size() - back].start, static_cast<float>(plays - back));
}

// A missing file and one that is not a sound both give a null clip rather than an exception, so
// callers have to check. The log capture is made first so that it sees the messages of both loads.
TEST_F(RecorderTest, MissingOrUnreadableClipsGiveNothing) {
    LogCapture log;
    EXPECT_EQ(Audio::LoadClip("Sfx/none"), nullptr);
    EXPECT_EQ(Audio::LoadClip("Sfx/broken"), nullptr);
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "Cannot read sound"));
    EXPECT_FALSE(ClipLength(root_ / "Sfx" / "broken.wav").has_value());
}

// A time set before Play becomes the start position. After the update the source is at 0.25 +
// 0.125 = 0.375, short of the clip's 0.5 s, so it is the deactivation that stops it and not the
// clip's end.
TEST_F(RecorderTest, ASourcePlaysFromItsPositionAndStopsWhenItsObjectIsDeactivated) {
    GameObject* o = GameObject::Create("Speaker");
    auto* source = o->AddComponent<AudioSource>();
    source->clip = Audio::LoadClip("Sfx/click");
    source->SetTime(0.25f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(recorder_->History().back().start, 0.25f);
    recorder_->Update(0.125f);
    EXPECT_FLOAT_EQ(source->Time(), 0.375f);
    o->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine::sound

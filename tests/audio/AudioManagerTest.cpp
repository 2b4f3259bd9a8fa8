// Tests of the audio manager on the silent recorder: groups, music groups, missing clips, volumes.
#include <gtest/gtest.h>

#include <memory>

#include "audio/AudioManager.h"
#include "core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/FolderAssets.h"
#include "engine/platform/Services.h"
#include "engine/sound/Audio.h"
#include "engine/sound/RecorderSoundBackend.h"

namespace {

// The packaged resources, plus two pieces of "music" borrowed from the effects.
class AssetsWithMusic final : public engine::Assets {
public:
    std::optional<std::string> LoadText(std::string_view name) const override {
        return folder_.LoadText(name);
    }
    // Only the file behind the two music names is swapped. A clip loaded this way keeps the name
    // it was asked for, so the tests read back "Music/other" and not "Sfx/reveal".
    std::optional<std::filesystem::path> Find(
        std::string_view name, std::initializer_list<std::string_view> extensions) const override {
        if (name == "Music/theme") return folder_.Find("Sfx/win", extensions);
        if (name == "Music/other") return folder_.Find("Sfx/reveal", extensions);
        return folder_.Find(name, extensions);
    }

private:
    engine::FolderAssets folder_;
};

class AudioManagerTest : public ::testing::Test {
protected:
    // The backend and the assets go in before the manager is first asked for, so no sound of a
    // test can reach another device or folder. If the assertion fails, the test body is skipped,
    // and no test needs its own null check.
    void SetUp() override {
        engine::sound::Audio::SetBackend(recorder_);
        engine::Services::SetAssets(std::make_unique<AssetsWithMusic>());
        audio_ = AudioManager::Instance();
        ASSERT_NE(audio_, nullptr);
    }
    // Runs while the fixture's members still exist, so the static backend is cleared before the
    // recorder and the runner go away.
    void TearDown() override { engine::sound::Audio::SetBackend(nullptr); }

    // Dereferences the group's source unchecked, so the tests call it only after a sound or a
    // piece of music has been played on that group.
    engine::AudioSource& Source(const std::string& group) {
        return *audio_->GetGroup(group).audioSource;
    }
    // Clip names in the order they were played. A play without a clip shows up as an empty name.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& p : recorder_->History()) names.push_back(p.clip);
        return names;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::HeadlessRunner runner_{0.02f};
    std::shared_ptr<engine::sound::RecorderSoundBackend> recorder_ =
        std::make_shared<engine::sound::RecorderSoundBackend>();
    // Not owned here. The last test destroys the object behind it and does not use the pointer
    // again.
    AudioManager* audio_ = nullptr;
    LogCapture log_;
};

TEST_F(AudioManagerTest, TheInstanceIsMadeOnDemandWithItsListeningPoint) {
    EXPECT_EQ(audio_->GetGameObject().Name(), "(singleton) AudioManager");
    EXPECT_NE(audio_->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_EQ(AudioManager::Instance(), audio_);
}

TEST_F(AudioManagerTest, ASecondSoundOnAGroupCutsOffTheFirstWhileOtherGroupsOverlap) {
    audio_->PlaySfx("click");
    // Moves the first click off zero, so that a time of zero after the second click can only mean
    // a restart.
    recorder_->Update(0.01f);
    audio_->PlaySfx("click");
    EXPECT_EQ(Source("sfx").Time(), 0.0f) << "the click starts again";
    audio_->PlaySfx("star");
    audio_->PlaySfx("win", "win");

    EXPECT_EQ(Played(),
              (std::vector<std::string>{"Sfx/click", "Sfx/click", "Sfx/star", "Sfx/win"}));
    // Entries 0 and 2 are a click and the star, both on the default group "sfx"; entry 3 is the
    // win sound, which names its own group and so gets another voice.
    const auto& h = recorder_->History();
    EXPECT_EQ(h[0].voice, h[2].voice) << "one source for the group";
    EXPECT_NE(h[2].voice, h[3].voice);
    EXPECT_EQ(Source("sfx").clip->Name(), "Sfx/star");
    EXPECT_TRUE(Source("sfx").IsPlaying());
    EXPECT_TRUE(Source("win").IsPlaying());
}

TEST_F(AudioManagerTest, AMissingClipIsLoggedOnceAndPlaysSilence) {
    audio_->PlaySfx("no_such_sound");
    audio_->PlaySfx("no_such_sound");
    std::size_t lines = 0;
    for (const auto& e : log_.Entries())
        lines += e.level == LogLevel::Warning && e.text == "sfx not found: no_such_sound";
    EXPECT_EQ(lines, 1u) << "one warning: a packaging fault, not news";
    // Both calls still reach the recorder, each with no clip, although only the first one is
    // logged.
    EXPECT_EQ(Played(), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(Source("sfx").IsPlaying());
    EXPECT_EQ(audio_->GetMusic("none"), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "music not found: none"));
}

TEST_F(AudioManagerTest, TheSameMusicAgainRewindsWithoutRestartingAndItsGroupRefusesEffects) {
    audio_->PlayMusic("theme");
    engine::AudioSource& music = Source("music");
    EXPECT_TRUE(music.loop);
    recorder_->Update(0.5f);
    EXPECT_NEAR(music.Time(), 0.5f, 1e-4);
    // Kept to show that the second request for the theme leaves the very same clip on the source,
    // while its position goes from 0.5 back to 0.
    const auto clip = music.clip;

    audio_->PlayMusic("theme");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.clip, clip);
    EXPECT_EQ(music.Time(), 0.0f);

    // The second argument is the position to start from, here a quarter of a second into the new
    // clip.
    audio_->PlayMusic("other", 0.25f);
    EXPECT_EQ(music.clip->Name(), "Music/other");
    EXPECT_NEAR(music.Time(), 0.25f, 1e-4);

    // Music plays are in the history too, so the count is compared with its value just before the
    // refused effect.
    const std::size_t before = recorder_->History().size();
    audio_->PlaySfx("click", "music");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "music is a music group"));
    EXPECT_EQ(recorder_->History().size(), before) << "nothing plays";
    EXPECT_EQ(music.clip->Name(), "Music/other");

    audio_->StopMusic();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioManagerTest, AGroupVolumeAppliesOnlyToAGroupThatExists) {
    // No "voice" group exists yet. The first sound played on it makes the group, at full volume.
    audio_->SetGroupVolume(0.5f, "voice");
    audio_->PlaySfx("voice0", "voice");
    EXPECT_EQ(Source("voice").Volume(), 1.0f) << "not remembered for a group made later";
    audio_->SetGroupVolume(0.5f, "voice");
    EXPECT_EQ(Source("voice").Volume(), 0.5f);
    audio_->PlaySfx("voice0", "voice");
    EXPECT_EQ(recorder_->History().back().volume, 0.5f);

    audio_->PlayMusic("theme");
    audio_->musicVolume = 0.5f;
    audio_->sfxVolume = 0.8f;
    // Carries the two changed fields to the sources. A group's own volume is multiplied by that of
    // its kind: music 1.0 x 0.5 = 0.5, voice 0.5 x 0.8 = 0.4.
    audio_->UpdateVolumes();
    EXPECT_FLOAT_EQ(Source("music").Volume(), 0.5f);
    EXPECT_FLOAT_EQ(Source("voice").Volume(), 0.4f);
}

TEST_F(AudioManagerTest, SoundOffSilencesMusicAndEffectsAndOnBringsBackEachGroupsOwnVolume) {
    audio_->PlayMusic("theme");
    audio_->PlaySfx("voice0", "voice");
    audio_->SetGroupVolume(0.5f, "voice");

    audio_->SetSoundOn(false);
    EXPECT_FALSE(audio_->SoundOn());
    EXPECT_EQ(Source("music").Volume(), 0.0f);
    EXPECT_EQ(Source("voice").Volume(), 0.0f);
    audio_->PlaySfx("click");
    EXPECT_EQ(recorder_->History().back().volume, 0.0f) << "a group made while off is silent";
    // Changed while the sound is off, this value must be kept for later: after switching on, voice
    // gives 0.5 x 0.8 = 0.4 and sfx 1.0 x 0.8 = 0.8.
    audio_->sfxVolume = 0.8f;
    audio_->UpdateVolumes();
    EXPECT_EQ(Source("voice").Volume(), 0.0f) << "a volume change does not undo the switch";
    recorder_->Update(0.25f);
    EXPECT_TRUE(Source("music").IsPlaying()) << "the music carries on in silence";

    audio_->SetSoundOn(true);
    EXPECT_FLOAT_EQ(Source("music").Volume(), 1.0f);
    EXPECT_FLOAT_EQ(Source("voice").Volume(), 0.4f);
    EXPECT_FLOAT_EQ(Source("sfx").Volume(), 0.8f);
    EXPECT_NEAR(Source("music").Time(), 0.25f, 1e-4) << "from where it had got to";
}

TEST_F(AudioManagerTest, OnceDestroyedThereIsNoInstanceAnyMore) {
    audio_->GetGameObject().Destroy();
    // The instance is checked only after the runner has made a step. From then on the manager is
    // not made on demand again, and callers get null.
    runner_.Step();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_TRUE(log_.ContainsPrefix(
        LogLevel::Warning, "[SingletonComponent] Instance 'AudioManager' already destroyed"));
}

}  // namespace

// Every effect the game plays by name is a packaged clip that the real mixer decodes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Resources.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "engine/sound/Audio.h"

namespace {

const char* const kEffects[] = {"click",  "wrong",        "plock", "plock2", "right",
                                "reveal", "call",         "slide", "voice0", "win",
                                "star",   "coin_collect", "coins", "xylo_c5"};

TEST(SfxClipsTest, EveryEffectOfTheGameIsAShortClipTheMixerLoads) {
    Resources::SetRoot(BALLSORT_RESOURCES_DIR);
    engine::HeadlessRunner runner;  // the clip cache is its sound state's
    const auto mixer = engine::sdl::SdlMixerBackend::Create();
    ASSERT_NE(mixer, nullptr) << "no audio device, not even the dummy one";
    engine::sound::Audio::SetBackend(mixer);
    for (const char* name : kEffects) {
        const auto clip = engine::sound::Audio::LoadClip(std::string("Sfx/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.02f) << name;
        EXPECT_LT(clip->Length(), 2.0f) << name << ": effects are short";
    }
}

}  // namespace

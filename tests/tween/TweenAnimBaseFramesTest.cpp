// Frame-by-frame runs of the tween core: SetTime values, completions, delay, loops and directions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tween/RecordingTween.h"
#include "tests/tween/TweenTest.h"

namespace {

using vesk::TweenAnimBase;
using LoopMode = TweenAnimBase::LoopMode;
using State = TweenAnimBase::State;

// Plays a tween with fixed frame lengths and compares the values passed to SetTime, the completion
// count and the state after each frame with a table. A row configures the tween, a small begin
// function puts it into its starting direction, and the test then advances one frame per entry in
// times. RecordingTween collects the values and events that are compared.
constexpr float E = TweenAnimBase::END_TIME;

struct FrameCase {
    const char* name;
    float duration;
    float startDelay;
    // Zero or a negative number means endless passes, as the rows with 0 and -1 show.
    int loops;
    LoopMode loopMode;
    void (*begin)(TweenAnimBase&);
    float frame;                            // seconds per frame
    std::vector<std::vector<float>> times;  // SetTime values of each frame
    int endFrame;                           // frame in which it completes, counted from 1; 0: never
};

void Forward(TweenAnimBase& t) {
    t.Play();
}
// StopReverse first places the tween at its end; PlayReverse on a fresh tween would find it at its
// start already and complete at once.
void BackFromEnd(TweenAnimBase& t) {
    t.StopReverse();
    t.PlayReverse();
}
void ForwardFromEnd(TweenAnimBase& t) {
    t.StopReverse();
    t.Play();
}

const FrameCase CASES[] = {
    {"QuarterFramesEndOnOneAndCompleteOnce",
     1,
     0,
     1,
     LoopMode::Rewind,
     Forward,
     0.25f,
     {{0.25f}, {0.5f}, {0.75f}, {1}, {}, {}},
     4},
    {"OneLongFrameSetsOneOnceAndCompletes", 1, 0, 1, LoopMode::Rewind, Forward, 2.5f, {{1}, {}}, 1},
    {"StartDelayConsumesTheStepInWhichItRunsOut",
     1,
     0.5f,
     1,
     LoopMode::Rewind,
     Forward,
     0.2f,
     {{}, {}, {0.2f}, {0.4f}},
     0},
    {"RewindCarriesTheOvershootIntoTheNextPass",
     1,
     0,
     2,
     LoopMode::Rewind,
     Forward,
     0.75f,
     {{0.75f}, {1}, {1}, {}},
     3},
    {"YoyoMirrorsTheSecondPass",
     1,
     0,
     2,
     LoopMode::Yoyo,
     Forward,
     0.5f,
     {{0.5f}, {1}, {0.5f}, {0}, {}},
     4},
    {"YoyoCarriesTheOvershootIntoTheMirroredPass",
     1,
     0,
     2,
     LoopMode::Yoyo,
     Forward,
     0.75f,
     {{0.75f}, {1}, {0}, {}},
     3},
    {"EndlessLoopsNeverComplete",
     1,
     0,
     0,
     LoopMode::Rewind,
     Forward,
     0.75f,
     {{0.75f}, {1}, {1}, {1}, {0.75f}, {1}, {1}, {1}},
     0},
    {"EndlessYoyoSwingsBackAndForth",
     1,
     0,
     -1,
     LoopMode::Yoyo,
     Forward,
     0.5f,
     {{0.5f}, {1}, {0.5f}, {0}, {0.5f}, {1}},
     0},
    {"ReverseRunsFromItsEndToItsStart",
     1,
     0,
     1,
     LoopMode::Rewind,
     BackFromEnd,
     0.25f,
     {{E - 0.25f}, {E - 0.5f}, {E - 0.75f}, {0}, {}},
     4},
    {"ReversePlaysAsManyPassesAsForward",
     1,
     0,
     2,
     LoopMode::Rewind,
     BackFromEnd,
     0.5f,
     {{E - 0.5f}, {0}, {E - 0.5f}, {0}, {}},
     4},
    {"ForwardFromTheEndCompletesAtTheNextUpdate",
     1,
     0,
     1,
     LoopMode::Rewind,
     ForwardFromEnd,
     0.25f,
     {{1}, {}},
     1},
    {"ZeroDurationEndsOnePassPerFrame",
     0,
     0,
     3,
     LoopMode::Rewind,
     Forward,
     0.1f,
     {{1}, {1}, {1}, {}},
     3},
    {"NegativeDurationStillEndsEveryFrame",
     -1,
     0,
     0,
     LoopMode::Yoyo,
     Forward,
     0.1f,
     {{1}, {0}, {1}},
     0},
    {"ZeroDurationReverseEndsOnStart", 0, 0, 1, LoopMode::Rewind, BackFromEnd, 0.1f, {{0}, {}}, 1},
};

class TweenFrames : public TweenTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(TweenFrames, HandsTheExpectedTimesToSetTimeFrameByFrame) {
    const FrameCase& c = GetParam();
    RecordingTween& tween = Make<RecordingTween>([&](RecordingTween& t) {
        t.duration = c.duration;
        t.startDelay = c.startDelay;
        t.loops = c.loops;
        t.loopMode = c.loopMode;
    });
    c.begin(tween);
    // Values set while begin placed the tween are dropped, so the first entry holds only what the
    // first frame produced.
    tween.TakeTimes();
    const int startsAtBegin = tween.starts;
    const int completesAtBegin = tween.completes;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
        Frame(c.frame);
        const int frame = static_cast<int>(i) + 1;
        const std::vector<float> got = tween.TakeTimes();
        // An ASSERT, because the loop below indexes both lists and must not run past the shorter
        // one.
        ASSERT_EQ(got.size(), c.times[i].size()) << "frame " << frame;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k], c.times[i][k], 1e-5) << "frame " << frame << ", call " << k;
        }
        // With endFrame 4, frames 1 to 3 expect no completion and later frames exactly one, which
        // also catches a repeated event.
        const bool ended = c.endFrame != 0 && frame >= c.endFrame;
        EXPECT_EQ(tween.completes - completesAtBegin, ended ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(tween.GetState() == State::RUNNING, !ended) << "frame " << frame;
    }
    EXPECT_EQ(tween.starts, startsAtBegin) << "passes are not new runs";
}

INSTANTIATE_TEST_SUITE_P(Runs, TweenFrames, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

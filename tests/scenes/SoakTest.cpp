// A sample of the soak run: levels in a row won by the pet's help, with nothing in the log.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "scenes/Soak.h"

namespace {

// Points the system's temporary folder (TMPDIR) somewhere else while it lives.
class TemporaryFolderAt final {
public:
    explicit TemporaryFolderAt(const std::filesystem::path& path) {
        // The value is copied into a string before setenv runs, because setenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = ::getenv("TMPDIR")) previous_ = old;
        ::setenv("TMPDIR", path.c_str(), 1);
    }
    ~TemporaryFolderAt() {
        // The empty optional marks a variable that was not set at all, which differs from one set
        // to an empty string, so it is removed again instead of being given a value.
        if (previous_) {
            ::setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    // A copy would restore the variable a second time, at the end of its own life and perhaps over
    // a newer redirection.
    TemporaryFolderAt(const TemporaryFolderAt&) = delete;
    TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

private:
    std::optional<std::string> previous_;
};

TEST(Soak, ASampleOfLevelsInARowIsWonByThePetsHelpWithNoWarning) {
    const Soak::Report report = Soak::Run({Soak::FIRST_LEVEL_INDEX, BALLSORT_SOAK_LEVELS});
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    EXPECT_EQ(report.levelsWon, BALLSORT_SOAK_LEVELS);
    // Helps are compared as a total over the run. A level may take more than one, so this is a
    // lower bound and not an equality.
    EXPECT_GE(report.helpsBought, report.levelsWon);
    EXPECT_TRUE(report.warnings.empty()) << report.Text();
    // A zero would mean that no memory figure was taken at the end, and the growth rule would have
    // nothing to judge.
    EXPECT_GT(report.residentAtEnd, 0);
    std::cout << report.Text();
}

TEST(Soak, LeavesNothingInTheTemporaryFolder) {
    // The path is worked out before the redirection, so it lies in the real temporary folder. The
    // process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path temporary =
        std::filesystem::temp_directory_path() / ("soak-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(temporary);
    {
        // The folder must exist by now, as temp_directory_path reports an error when TMPDIR does
        // not name a directory. The inner block puts TMPDIR back before the folder is inspected
        // and removed.
        const TemporaryFolderAt redirect(temporary);
        const Soak::Report report = Soak::Run({Soak::FIRST_LEVEL_INDEX, 1});
        EXPECT_TRUE(report.Passed()) << report.Text();
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    std::filesystem::remove_all(temporary);
}

TEST(Soak, StopsWithAReasonWhenThereIsNowhereToSave) {
    // Nothing creates this path, so the run finds no usable temporary folder. It must report that
    // before the first level, which is why no level counts as played.
    const TemporaryFolderAt redirect("/nonexistent/soak-test");
    const Soak::Report report = Soak::Run({Soak::FIRST_LEVEL_INDEX, 1});
    EXPECT_EQ(report.levelsPlayed, 0);
    EXPECT_NE(report.failure.find("no save folder"), std::string::npos) << report.failure;
    EXPECT_FALSE(report.Passed());
}

TEST(Soak, TheVerdictAllowsFivePerCentOfGrowthAfterTheCheckpointAndNothingLogged) {
    constexpr std::int64_t kMB = 1024 * 1024;
    struct Case {
        const char* name;
        std::int64_t checkpoint;
        std::int64_t end;
        bool warned;
        bool passes;
    };
    // Five per cent of 20 MB is 1 MB, so ending at exactly 21 MB passes and one byte more fails. A
    // checkpoint of 0 stands for one that was not reached: growth is then not judged, and 30 MB
    // passes.
    const Case cases[] = {
        {"flat", 20 * kMB, 20 * kMB, false, true},
        {"smaller at the end", 20 * kMB, 19 * kMB, false, true},
        {"five per cent", 20 * kMB, 21 * kMB, false, true},
        {"just past five per cent", 20 * kMB, 21 * kMB + 1, false, false},
        {"a run too short for the checkpoint", 0, 30 * kMB, false, true},
        {"flat but a warning", 20 * kMB, 20 * kMB, true, false},
    };
    for (const Case& c : cases) {
        Soak::Report report;
        // Every level played is also won, so only memory and warnings can decide the verdict.
        report.levelsPlayed = report.levelsWon = 120;
        report.residentAtCheckpoint = c.checkpoint;
        report.residentAtEnd = c.end;
        if (c.warned) report.warnings.emplace_back("a warning");
        EXPECT_EQ(report.Passed(), c.passes) << c.name;
        EXPECT_NE(report.Text().find(c.passes ? "soak passed" : "soak FAILED"), std::string::npos)
            << c.name;
    }
}

TEST(Soak, RefusesWhatTheCatalogueCannotPlay) {
    EXPECT_FALSE(Soak::Check({Soak::FIRST_LEVEL_INDEX, 0}).empty());
    EXPECT_FALSE(Soak::Check({0, 5}).empty())
        << "the call button is offered from its first level on";
    // The start is valid here. It is the count that runs past the end of the catalogue.
    EXPECT_FALSE(Soak::Check({Soak::FIRST_LEVEL_INDEX, 1'000'000}).empty());
    EXPECT_TRUE(Soak::Check({Soak::FIRST_LEVEL_INDEX, 1}).empty());
    // Run applies the same check itself and hands the refusal back in the report, so a caller that
    // skips Check still gets a reason.
    const Soak::Report refused = Soak::Run({Soak::FIRST_LEVEL_INDEX, 0});
    EXPECT_FALSE(refused.failure.empty());
    EXPECT_FALSE(refused.Passed());
}

}  // namespace

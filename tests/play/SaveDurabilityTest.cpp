// What the save and the catalogue tool put on disk, and in which order: every fsync is recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/Cli.h"
#include "core/AtomicFile.h"
#include "play/GameSave.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Records the path behind each fsync made by the code under test, so the tests can compare the
// exact order in which files and folders reach the disk. The linker sends fsync calls to
// __wrap_fsync, which adds to gSynced and then calls the real function. The tests clear that list,
// perform one write and read it back through Synced(). The mutex guards the list against calls
// from several threads.
std::mutex gSyncedMutex;
std::vector<std::string> gSynced;  // what each fsync reached, oldest first

std::vector<std::string> Synced() {
    std::lock_guard lock(gSyncedMutex);
    return gSynced;
}

void ClearSynced() {
    std::lock_guard lock(gSyncedMutex);
    gSynced.clear();
}

}  // namespace

// The test is linked with --wrap=fsync: the code under test calls this, which calls the real one.
extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd) {
    char target[4096];
    // The link in /proc/self/fd gives the path as it is at the time of the call, so a file synced
    // before its rename shows up under its .tmp name. readlink adds no terminating zero, hence the
    // explicit length below; on failure an empty string is recorded.
    const ssize_t n =
        ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    {
        // The inner block releases the lock before the real fsync, so a slow disk does not hold up
        // other threads.
        std::lock_guard lock(gSyncedMutex);
        gSynced.emplace_back(target, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    return __real_fsync(fd);
}

namespace {

class SaveDurabilityTest : public ::testing::Test {
protected:
    void SetUp() override { ClearSynced(); }

    ScratchFolder scratch_{"ballsort-durable-"};
    // The recorded paths have their symbolic links resolved, so the expected ones must too, or a
    // linked temporary folder would break the comparison. It is built from scratch_ and must stay
    // declared after it.
    const fs::path dir_ = fs::canonical(scratch_.Path());
};

TEST_F(SaveDurabilityTest, ASaveSyncsTheFileThenTheFolderThatHoldsTheRename) {
    GameSave save(dir_.string() + "/");
    save.data.coins = 12;
    // Drops anything synced while the save was constructed, so only Save() is measured.
    ClearSynced();
    ASSERT_TRUE(save.Save());
    EXPECT_EQ(Synced(),
              (std::vector<std::string>{(dir_ / "save.json.tmp").string(), dir_.string()}));
}

TEST_F(SaveDurabilityTest, ADamagedSaveMovedAsideIsOnDiskBeforeANewGameStarts) {
    // The JSON is cut off before its closing brace. The temporary stream closes at the end of this
    // statement, so the text is in the file before GameSave reads it.
    std::ofstream(dir_ / "save.json") << "{\"coins\": 4";
    GameSave save(dir_.string() + "/");
    // Moving the file aside changes only the folder's entries, so the folder alone is synced.
    EXPECT_EQ(Synced(), std::vector<std::string>{dir_.string()});
}

TEST_F(SaveDurabilityTest, TheCatalogueToolWritesItsFileTheSameWay) {
    const fs::path file = dir_ / "levels.json";
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli({"catalogue", "generate", "--seed", "3", "--count", "2", "--threads", "1",
                           "--out", file.string()},
                          out, err),
              0)
        << err.str();
    EXPECT_EQ(Synced(),
              (std::vector<std::string>{(dir_ / "levels.json.tmp").string(), dir_.string()}));
}

TEST_F(SaveDurabilityTest, AnyFileReplacedWholeSyncsTheFolderLast) {
    const fs::path file = dir_ / "levels.json";
    // The result holds a value only on failure, so false means the file was written.
    ASSERT_FALSE(AtomicFile::Write(file, "[]\n"));
    EXPECT_EQ(Synced(),
              (std::vector<std::string>{(dir_ / "levels.json.tmp").string(), dir_.string()}));
    EXPECT_FALSE(fs::exists(dir_ / "levels.json.tmp"));
    EXPECT_TRUE(AtomicFile::Write(dir_ / "no-such-folder" / "levels.json", "[]\n").has_value());
}

}  // namespace

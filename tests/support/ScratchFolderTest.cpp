// The tests' temporary folders: fresh for each owner, gone with it, whatever was left inside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// A file and a folder with a file of its own, as a test that stopped half-way may leave them.
void Fill(const fs::path& folder) {
    std::ofstream(folder / "save.json") << "{}";
    fs::create_directories(folder / "sprites" / "deep");
    std::ofstream(folder / "sprites" / "deep" / "tiny.png") << "x";
}

TEST(ScratchFolder, EachIsANewEmptyFolderNamedFromItsPrefix) {
    const ScratchFolder first("ballsort-scratch-");
    const ScratchFolder second("ballsort-scratch-");
    EXPECT_NE(first.Path(), second.Path());
    for (const ScratchFolder* folder : {&first, &second}) {
        EXPECT_EQ(folder->Path().parent_path(), fs::temp_directory_path());
        EXPECT_TRUE(folder->Path().filename().string().starts_with("ballsort-scratch-"));
        EXPECT_TRUE(fs::is_directory(folder->Path()));
        EXPECT_TRUE(fs::is_empty(folder->Path()));
    }
    EXPECT_EQ(first / "save.json", first.Path() / "save.json");
}

TEST(ScratchFolder, GoesWithItsOwnerContentsAndAll) {
    fs::path path;
    {
        const ScratchFolder folder("ballsort-scratch-");
        path = folder.Path();
        Fill(path);
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(ScratchFolder, EmptyingKeepsTheFolderForTheNextCase) {
    const ScratchFolder folder("ballsort-scratch-");
    Fill(folder.Path());
    folder.Empty();
    EXPECT_TRUE(fs::is_directory(folder.Path()));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace

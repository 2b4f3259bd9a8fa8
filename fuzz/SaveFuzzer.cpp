// Fuzzes the save loader: any save file's text loads or is set aside, and the state is consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/QuietLog.h"
#include "play/GameSave.h"

namespace {

// One folder under TMPDIR for the whole run, emptied before every input. libFuzzer ends with _Exit,
// so the folder outlives the run: scripts/fuzz.sh points TMPDIR into its own folder and removes it.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ballsort-fuzz-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    const std::filesystem::path& folder = Folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
    {
        std::ofstream out(folder / "save.json", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const GameSave save(folder.string() + "/");
    for (const std::int32_t skin : save.data.ballUseSkin)
        if (!save.data.unlockedBallSkins.contains(skin)) __builtin_trap();
    if (save.data.unlockedPets.empty()) __builtin_trap();
    return 0;
}

// Resource folder discovery and text loading.
#include "core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

namespace {

// Settles on one resource folder and reads text files from it. Root discovers the folder when none
// is stored yet, and SetRoot stores one directly, so a call made first skips discovery. LoadText
// asks Find for the file, and Find tries each extension under Root. The mutex covers the stored
// path, but the reference Root returns outlives the lock, so SetRoot must not run while another
// thread uses it.
std::mutex& RootMutex() {
    static std::mutex m;
    return m;
}

std::optional<std::filesystem::path>& RootOverride() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path DiscoverRoot() {
    namespace fs = std::filesystem;
    // A variable set to an empty string counts as unset; any other value is taken without a look
    // at the disk.
    if (const char* env = std::getenv("BALLSORT_RESOURCES"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Beside the program or one folder up (an unpacked archive), then the installed layout
        // <prefix>/bin/ballsort with <prefix>/share/ballsort/resources.
        const fs::path bin = exe.parent_path();
        // levels.json is the marker, so an unrelated "resources" folder is passed over.
        for (const fs::path& candidate : {bin / "resources", bin.parent_path() / "resources",
                                          bin.parent_path() / "share" / "ballsort" / "resources"})
            if (fs::is_regular_file(candidate / "levels.json", ec)) return candidate;
    }
    return BALLSORT_RESOURCES_DIR;
}

}  // namespace

const std::filesystem::path& Resources::Root() {
    std::lock_guard lock(RootMutex());
    if (!RootOverride()) RootOverride() = DiscoverRoot();
    return *RootOverride();
}

void Resources::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(RootMutex());
    RootOverride() = std::move(root);
}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view name, std::initializer_list<std::string_view> extensions) {
    std::error_code ec;
    for (std::string_view ext : extensions) {
        std::filesystem::path p = Root() / (std::string(name) + std::string(ext));
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const auto path = Find(name, {".json", ".txt"});
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string, not nothing.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

// A fresh, empty folder under the temporary directory for one test's files, removed with its owner.
#pragma once

#include <filesystem>
#include <string_view>

// The name is the prefix plus a random tail (mkdtemp), so no two processes or builds share one
// and nothing left by an earlier run of the same process id is ever read back. A process-wide
// folder is a function-local static: it goes when the process exits normally.
class ScratchFolder final {
public:
    // prefix: a readable start of the folder's name, such as "ballsort-play-".
    explicit ScratchFolder(std::string_view prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }
    // Removes everything inside and keeps the folder, for cases that share a process-wide one.
    void Empty() const;

private:
    std::filesystem::path path_;
};

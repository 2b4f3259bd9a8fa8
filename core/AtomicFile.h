// Replacing a file whole and durably: a temporary beside it, synced, renamed over it, folder
// synced.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A crash or power cut at any moment leaves either the old file or the new one, never a torn or
// empty one. Each step returns why it failed (for a log line or an error stream), or nothing.
class AtomicFile final {
public:
    AtomicFile() = delete;

    // Both steps below, then nothing left behind on failure.
    static std::optional<std::string> Write(const std::filesystem::path& path,
                                            std::string_view text);

    // Writes and syncs "<path>.tmp".
    static std::optional<std::string> WriteTemporary(const std::filesystem::path& path,
                                                     std::string_view text);
    // Renames "<path>.tmp" over path and syncs the folder, so that the rename itself is on disk.
    static std::optional<std::string> ReplaceWithTemporary(const std::filesystem::path& path);

    // Syncs the folder that holds path: a rename or creation there is on disk once this succeeds.
    static std::optional<std::string> SyncFolderOf(const std::filesystem::path& path);

    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
};

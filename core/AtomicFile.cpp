// Writing a temporary file, syncing it and the folder, and renaming it over the target.
#include "core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

std::string Failure(const std::string& what, const std::filesystem::path& path, int error) {
    return "cannot " + what + " " + path.string() + ": " + std::strerror(error);
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    return path.string() + ".tmp";
}

std::optional<std::string> AtomicFile::Write(const std::filesystem::path& path,
                                             std::string_view text) {
    if (auto why = WriteTemporary(path, text)) return why;
    if (auto why = ReplaceWithTemporary(path)) {
        std::error_code ec;
        std::filesystem::remove(TemporaryPath(path), ec);
        return why;
    }
    return std::nullopt;
}

std::optional<std::string> AtomicFile::WriteTemporary(const std::filesystem::path& path,
                                                      std::string_view text) {
    const std::filesystem::path tmp = TemporaryPath(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("write", tmp, errno);
    std::size_t written = 0;
    int error = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it the file, or a power cut could leave
    // an empty file in its place.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return Failure("write", tmp, error);
    }
    return std::nullopt;
}

std::optional<std::string> AtomicFile::ReplaceWithTemporary(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::rename(TemporaryPath(path), path, ec);
    if (ec) return "cannot replace " + path.string() + ": " + ec.message();
    return SyncFolderOf(path);
}

std::optional<std::string> AtomicFile::SyncFolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failure("open the folder", folder, errno);
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; the rename is then as durable as it gets.
    if (error != 0 && error != EINVAL && error != ENOTSUP)
        return Failure("sync the folder", folder, error);
    return std::nullopt;
}

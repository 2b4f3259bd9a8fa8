// Mapping with mmap; the descriptor is closed at once, the mapping stays until destruction.
#include "engine/sdl/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::sdl {

// Maps a regular file read-only and ties the mapping's life to the returned shared pointer;
// failure at any step gives null.
std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* data = MAP_FAILED;
    // mmap refuses a length of zero, so an empty file leaves data at MAP_FAILED, as a directory or
    // a failed fstat does.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        data =
            ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    return std::shared_ptr<const MappedFile>(
        new MappedFile(data, static_cast<std::size_t>(info.st_size)));
}

MappedFile::~MappedFile() {
    ::munmap(data_, size_);
}

}  // namespace engine::sdl

// A whole file mapped read-only into memory: its pages are read when first touched.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine::sdl {

class MappedFile final {
public:
    // Nothing when the file cannot be opened or mapped, or is empty.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}

    void* data_;
    std::size_t size_;
};

}  // namespace engine::sdl

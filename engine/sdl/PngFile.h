// Reading and writing PNG pictures with libpng: the only picture format the game ships.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine::sdl {

class PngFile final {
public:
    PngFile() = delete;

    // The picture as an RGBA32 surface for the caller to free, or null with why in `why`.
    static SDL_Surface* Read(const std::filesystem::path& file, std::string& why);
    // Writes `width` x `height` RGBA pixels, row after row; false with why in `why`.
    static bool Write(const std::filesystem::path& file, int width, int height, const void* rgba,
                      std::string& why);
};

}  // namespace engine::sdl

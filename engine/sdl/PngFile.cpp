// libpng's simplified interface, reading into and writing from plain RGBA rows.
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <png.h>

namespace engine::sdl {

// Both directions use a png_image that is zeroed and given its version first, and both fix the
// format at four bytes a pixel, so callers deal with one layout whatever the file holds.
SDL_Surface* PngFile::Read(const std::filesystem::path& file, std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        why = image.message;  // libpng has freed what it held
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                       static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        why = SDL_GetError();
        // After the header is read the image holds libpng state that the finishing read would
        // free; giving up before that read has to free it here.
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        why = image.message;
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool PngFile::Write(const std::filesystem::path& file, int width, int height, const void* rgba,
                    std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The stride of width * 4 means tightly packed rows: 100 pixels take 400 bytes.
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba, width * 4, nullptr)) {
        why = image.message;
        return false;
    }
    return true;
}

}  // namespace engine::sdl

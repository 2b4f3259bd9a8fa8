// Drawing with one SDL2 renderer, to a window or to an offscreen surface.
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "core/Log.h"
#include "engine/sdl/MappedFile.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlTexture.h"

namespace engine::sdl {
namespace {

SDL_Color ToSdl(const Color& c) {
    const gfx::Color32 b = gfx::ToColor32(c);
    return {b.r, b.g, b.b, b.a};
}

// The libraries every backend needs; SDL and SDL_ttf count their own initialisations.
bool InitLibraries() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    return true;
}

SDL_Texture* Native(const gfx::Texture* texture) {
    return texture ? static_cast<const SdlTexture*>(texture)->Handle() : nullptr;
}

}  // namespace

std::shared_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    if (!InitLibraries()) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("Cannot make an offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        TTF_Quit();
        return nullptr;
    }
    return std::make_shared<SdlRenderBackend>(renderer, surface);
}

std::shared_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window* window) {
    if (!InitLibraries()) {
        return nullptr;
    }
    // The game draws a small pixel canvas, which SDL's own software renderer shows as quickly as a
    // GPU at a window's size, and which is ready at once: a GL driver takes tens of milliseconds to
    // start, hundreds when it is a software GL. The framebuffer hint keeps SDL from presenting the
    // software picture through GL after all. Set in the environment, either hint still wins.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) {
        Log::Error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
        TTF_Quit();
        return nullptr;
    }
    return std::make_shared<SdlRenderBackend>(renderer, nullptr);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {}

SdlRenderBackend::~SdlRenderBackend() {
    Shutdown();
    TTF_Quit();
}

bool SdlRenderBackend::PresentWaitsForDisplay() const {
    SDL_RendererInfo info{};
    return renderer_ && !surface_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void SdlRenderBackend::Shutdown() {
    if (!renderer_) {
        return;
    }
    alive_.reset();
    // Destroying a renderer that still draws into a texture leaks SDL's command for switching back.
    SDL_SetRenderTarget(renderer_, nullptr);
    target_ = nullptr;
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

std::shared_ptr<gfx::Texture> SdlRenderBackend::LoadTexture(const std::filesystem::path& png) {
    if (!renderer_) {
        return nullptr;
    }
    std::string why;
    SDL_Surface* surface = PngFile::Read(png, why);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface && !texture) why = SDL_GetError();
    if (!texture) {
        Log::Error("Cannot read picture " + png.string() + ": " + why);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    auto result = std::make_shared<SdlTexture>(texture, surface->w, surface->h,
                                               gfx::TextureKind::Static, alive_);
    SDL_FreeSurface(surface);
    return result;
}

std::shared_ptr<gfx::Texture> SdlRenderBackend::CreateTexture(int width, int height,
                                                              gfx::TextureKind kind) {
    if (!renderer_ || width <= 0 || height <= 0) {
        return nullptr;
    }
    const int access = kind == gfx::TextureKind::RenderTarget ? SDL_TEXTUREACCESS_TARGET
                       : kind == gfx::TextureKind::Streaming  ? SDL_TEXTUREACCESS_STREAMING
                                                              : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return std::make_shared<SdlTexture>(texture, width, height, kind, alive_);
}

void SdlRenderBackend::UploadPixels(gfx::Texture& texture, std::span<const gfx::Color32> pixels) {
    if (renderer_ &&
        pixels.size() == static_cast<std::size_t>(texture.Width()) * texture.Height()) {
        SDL_UpdateTexture(Native(&texture), nullptr, pixels.data(), texture.Width() * 4);
    }
}

std::shared_ptr<gfx::Font> SdlRenderBackend::LoadFont(const std::filesystem::path& file,
                                                      int pixelSize) {
    if (!renderer_) return nullptr;
    // Every size reads the one mapping of the file: read from the file itself, each glyph's first
    // use costs seeks and reads, and each size opens the file again.
    std::shared_ptr<const MappedFile>& mapped = fontFiles_[file];
    if (!mapped) mapped = MappedFile::Open(file);
    SDL_RWops* stream =
        mapped ? SDL_RWFromConstMem(mapped->Data(), static_cast<int>(mapped->Size())) : nullptr;
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Error("Cannot read font " + file.string() + ": " +
                   (mapped ? TTF_GetError() : "the file cannot be read"));
        if (!mapped) fontFiles_.erase(file);
        return nullptr;
    }
    return std::make_shared<SdlFont>(font, mapped, pixelSize, renderer_, alive_);
}

gfx::Size SdlRenderBackend::ScreenSize() const {
    if (surface_) {
        return {surface_->w, surface_->h};
    }
    gfx::Size size;
    if (renderer_) {
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
            SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
        }
    }
    return size;
}

void SdlRenderBackend::SetTarget(gfx::Texture* target) {
    if (target && target->Kind() != gfx::TextureKind::RenderTarget) {
        target = nullptr;
    }
    target_ = target;
    if (renderer_) {
        SDL_SetRenderTarget(renderer_, Native(target));
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

gfx::Size SdlRenderBackend::TargetSize() const {
    return target_ ? gfx::Size{target_->Width(), target_->Height()} : ScreenSize();
}

void SdlRenderBackend::SetClip(const gfx::RectI* clip) {
    if (!renderer_) {
        return;
    }
    if (clip) {
        const SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderBackend::Fill(const gfx::RectI& rect, const Color& color) {
    if (!renderer_) {
        return;
    }
    const SDL_Color c = ToSdl(color);
    const SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
}

void SdlRenderBackend::FillBlended(const gfx::RectF& rect, const Color& color) {
    if (!renderer_) {
        return;
    }
    const SDL_Color c = ToSdl(color);
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderBackend::DrawGeometry(const gfx::Texture* texture,
                                    std::span<const gfx::Vertex> vertices,
                                    std::span<const int> indices) {
    if (!renderer_ || vertices.empty()) {
        return;
    }
    std::vector<SDL_Vertex> native;
    native.reserve(vertices.size());
    for (const gfx::Vertex& v : vertices) {
        native.push_back({{v.x, v.y}, ToSdl(v.color), {v.u, v.v}});
    }
    SDL_RenderGeometry(renderer_, Native(texture), native.data(), static_cast<int>(native.size()),
                       indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderBackend::Present() {
    if (renderer_) {
        SDL_RenderPresent(renderer_);
    }
}

std::vector<gfx::Color32> SdlRenderBackend::ReadPixels() {
    const gfx::Size size = TargetSize();
    std::vector<gfx::Color32> pixels(static_cast<std::size_t>(size.width) * size.height);
    if (!renderer_ || pixels.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             size.width * 4) != 0) {
        return {};
    }
    return pixels;
}

bool SdlRenderBackend::SaveScreenPng(const std::filesystem::path& file) {
    gfx::Texture* previous = target_;
    SetTarget(nullptr);
    const gfx::Size size = ScreenSize();
    std::vector<gfx::Color32> pixels = ReadPixels();
    SetTarget(previous);
    std::string why = SDL_GetError();  // why there are no pixels, if there are none
    const bool saved =
        !pixels.empty() && PngFile::Write(file, size.width, size.height, pixels.data(), why);
    if (!saved) {
        Log::Error("Cannot write " + file.string() + ": " + why);
    }
    return saved;
}

}  // namespace engine::sdl

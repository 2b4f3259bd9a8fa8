// Drawing with one SDL2 renderer, to a window or to an offscreen surface.
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "core/Log.h"
#include "engine/gfx/UprightQuad.h"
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

// The format of the offscreen screen, of loaded pictures and of render targets: the software
// renderer's blits between pictures of one format take its fast paths, across formats its slow one.
constexpr Uint32 kDrawingFormat = SDL_PIXELFORMAT_ARGB8888;

// Each channel: layer + screen × (1 − layer's opacity), rounded, at most 255; the layer's colour
// is already multiplied by its opacity. Two channels at a time, each in 16 bits of its own:
// (t + (t >> 8)) >> 8 with t = x + 128 is x / 255 rounded, exactly, for every x up to 255 × 255.
Uint32 BlendPremultiplied(Uint32 layer, Uint32 screen) {
    const Uint32 keep = 0xFF - (layer >> 24);
    const auto half = [keep](Uint32 lanes) {
        const Uint32 t = lanes * keep + 0x00800080u;
        return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    const auto add = [](Uint32 a, Uint32 b) {
        const Uint32 sum = a + b;
        const Uint32 over = (sum >> 8) & 0x00010001u;
        return (sum | (over * 0xFFu)) & 0x00FF00FFu;
    };
    const Uint32 low = add(layer & 0x00FF00FFu, half(screen & 0x00FF00FFu));
    const Uint32 high = add((layer >> 8) & 0x00FF00FFu, half((screen >> 8) & 0x00FF00FFu));
    return low | (high << 8);
}

SDL_Texture* Native(const gfx::Texture* texture) {
    return texture ? static_cast<const SdlTexture*>(texture)->Handle() : nullptr;
}

}  // namespace

std::shared_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    if (!InitLibraries()) {
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDrawingFormat);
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
    : renderer_(renderer), surface_(surface) {
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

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
    SDL_Surface* loaded = PngFile::Read(png, why);
    // Converted once here, so that drawing it never converts.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, kDrawingFormat, 0) : nullptr;
    if (loaded && !surface) why = SDL_GetError();
    SDL_FreeSurface(loaded);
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
    result->KeepPixels(surface);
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
    // Written pixels come as RGBA bytes; targets are drawn into and from like pictures.
    const Uint32 format =
        kind == gfx::TextureKind::Streaming ? Uint32{SDL_PIXELFORMAT_RGBA32} : kDrawingFormat;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, access, width, height);
    if (!texture) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return std::make_shared<SdlTexture>(texture, width, height, kind, alive_);
}

void SdlRenderBackend::UploadPixels(gfx::Texture& texture, const gfx::RectI& area,
                                    std::span<const gfx::Color32> pixels) {
    if (renderer_ && area.width > 0 && area.height > 0 &&
        pixels.size() == static_cast<std::size_t>(area.width) * area.height) {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_UpdateTexture(Native(&texture), &rect, pixels.data(), area.width * 4);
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
    // SDL's software renderer draws triangles pixel by pixel, and samples their texture a texel
    // off here and there; an upright picture goes through its blits instead.
    const std::optional<gfx::UprightQuad> quad =
        software_ && texture ? gfx::UprightQuad::Of(*texture, vertices, indices) : std::nullopt;
    if (quad) {
        DrawUpright(static_cast<const SdlTexture&>(*texture), *quad);
        return;
    }
    std::vector<SDL_Vertex>& native = vertexBuffer_;
    native.clear();
    for (const gfx::Vertex& v : vertices) {
        native.push_back({{v.x, v.y}, ToSdl(v.color), {v.u, v.v}});
    }
    SDL_RenderGeometry(renderer_, Native(texture), native.data(), static_cast<int>(native.size()),
                       indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderBackend::DrawUpright(const SdlTexture& texture, const gfx::UprightQuad& quad) {
    const SDL_FRect to{quad.to.x, quad.to.y, quad.to.width, quad.to.height};
    const auto flip = static_cast<SDL_RendererFlip>((quad.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (quad.flipY ? SDL_FLIP_VERTICAL : 0));
    const SDL_Rect whole{0, 0, quad.part.width, quad.part.height};
    const SDL_Rect part{quad.part.x, quad.part.y, quad.part.width, quad.part.height};
    if (quad.color == Color::White()) {
        // An opaque picture replaces what is under it: a copy, not a blend.
        const bool opaque = texture.Opaque(quad.part);
        if (opaque) SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_NONE);
        SDL_RenderCopyExF(renderer_, texture.Handle(), &part, &to, 0.0, nullptr, flip);
        if (opaque) SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_BLEND);
        return;
    }
    // A tinted picture blends pixel by pixel through SDL's slow generic code; a copy tinted once
    // goes through its fast path.
    const gfx::Color32 tint = gfx::ToColor32(quad.color);
    if (SDL_Texture* copy = texture.TintedCopy(renderer_, quad.part, tint, frame_)) {
        SDL_RenderCopyExF(renderer_, copy, &whole, &to, 0.0, nullptr, flip);
        return;
    }
    SDL_SetTextureColorMod(texture.Handle(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.Handle(), tint.a);
    SDL_RenderCopyExF(renderer_, texture.Handle(), &part, &to, 0.0, nullptr, flip);
    SDL_SetTextureColorMod(texture.Handle(), 0xFF, 0xFF, 0xFF);
    SDL_SetTextureAlphaMod(texture.Handle(), 0xFF);
}

void SdlRenderBackend::DrawLayer(const gfx::Texture& layer, const gfx::RectI& source,
                                 const gfx::RectF& destination, gfx::LayerBlend blend) {
    SDL_Texture* native = Native(&layer);
    if (!renderer_ || !native || source.width <= 0 || source.height <= 0) {
        return;
    }
    if (surface_ && surface_->format->format == kDrawingFormat) {
        DrawLayerOnSurface(native, source, destination, blend);
        return;
    }
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const SDL_BlendMode mode =
        blend == gfx::LayerBlend::Replace ? SDL_BLENDMODE_NONE : premultiplied;
    if (SDL_SetTextureBlendMode(native, mode) != 0) {
        DrawLayerStraightened(native, source, destination);
        return;
    }
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    const SDL_FRect to{destination.x, destination.y, destination.width, destination.height};
    SDL_RenderCopyF(renderer_, native, &from, &to);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::DrawLayerOnSurface(SDL_Texture* layer, const gfx::RectI& source,
                                          const gfx::RectF& destination, gfx::LayerBlend blend) {
    // The software renderer's scaled blits go pixel by pixel through generic code; writing the
    // screen's pixels here is several times faster and blends the layer's colours as they are.
    SDL_Rect clip{0, 0, surface_->w, surface_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    std::vector<Uint32>& pixels = layerPixels_;
    pixels.resize(static_cast<std::size_t>(source.width) * source.height);
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    SDL_SetRenderTarget(renderer_, layer);
    const bool read = SDL_RenderReadPixels(renderer_, &from, kDrawingFormat, pixels.data(),
                                           source.width * 4) == 0;
    // Back on the screen, with every drawing queued so far done.
    SDL_SetRenderTarget(renderer_, screen);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderFlush(renderer_);
    if (!read) return;

    const int x0 = std::max({static_cast<int>(std::lround(destination.x)), clip.x, 0});
    const int y0 = std::max({static_cast<int>(std::lround(destination.y)), clip.y, 0});
    const int x1 = std::min({static_cast<int>(std::lround(destination.x + destination.width)),
                             clip.x + clip.w, surface_->w});
    const int y1 = std::min({static_cast<int>(std::lround(destination.y + destination.height)),
                             clip.y + clip.h, surface_->h});
    if (x1 <= x0 || y1 <= y0) return;
    // The source pixel under the centre of each screen pixel.
    const auto sourceIndex = [](int screen, float start, float length, int count) {
        const float f = (static_cast<float>(screen) + 0.5f - start) / length;
        return std::clamp(static_cast<int>(std::floor(f * static_cast<float>(count))), 0,
                          count - 1);
    };
    // Each source column's run of screen columns, so that a see-through or opaque source pixel is
    // decided once for its whole run, not once per screen pixel.
    layerRuns_.clear();
    for (int x = x0; x < x1; ++x) {
        const int column = sourceIndex(x, destination.x, destination.width, source.width);
        if (!layerRuns_.empty() && layerRuns_.back().column == column) {
            ++layerRuns_.back().length;
        } else {
            layerRuns_.push_back({column, x - x0, 1});
        }
    }
    const int width = x1 - x0;
    int previousRow = -1;
    const Uint32* previousTo = nullptr;
    Uint32 lastLayer = 0;  // a see-through layer pixel never is 0
    Uint32 lastScreen = 0;
    Uint32 lastBlended = 0;
    for (int y = y0; y < y1; ++y) {
        const int row = sourceIndex(y, destination.y, destination.height, source.height);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * surface_->pitch) +
                   x0;
        // A replacing copy gives each screen row of one source row the same pixels.
        if (blend == gfx::LayerBlend::Replace && row == previousRow) {
            std::copy_n(previousTo, width, to);
            continue;
        }
        previousRow = row;
        previousTo = to;
        const Uint32* from = pixels.data() + static_cast<std::ptrdiff_t>(row) * source.width;
        for (const LayerRun& run : layerRuns_) {
            const Uint32 p = from[run.column];
            const Uint32 a = p >> 24;
            Uint32* out = to + run.start;
            if (blend == gfx::LayerBlend::Replace || a == 0xFF) {
                std::fill_n(out, run.length, p);
            } else if (a != 0) {
                for (int i = 0; i < run.length; ++i) {
                    // A see-through layer mostly lies over plain colour: blend each pair once.
                    if (p != lastLayer || out[i] != lastScreen) {
                        lastLayer = p;
                        lastScreen = out[i];
                        lastBlended = BlendPremultiplied(p, out[i]);
                    }
                    out[i] = lastBlended;
                }
            }
        }
    }
}

void SdlRenderBackend::DrawLayerStraightened(SDL_Texture* layer, const gfx::RectI& source,
                                             const gfx::RectF& destination) {
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    std::vector<gfx::Color32> pixels(static_cast<std::size_t>(source.width) * source.height);
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    SDL_SetRenderTarget(renderer_, layer);
    const bool read = SDL_RenderReadPixels(renderer_, &from, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                           source.width * 4) == 0;
    SDL_SetRenderTarget(renderer_, screen);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!read) return;
    for (gfx::Color32& p : pixels) {
        if (p.a == 0 || p.a == 0xFF) continue;
        const auto straighten = [a = p.a](std::uint8_t c) {
            return static_cast<std::uint8_t>(std::min(0xFF, (c * 0xFF + a / 2) / a));
        };
        p.r = straighten(p.r);
        p.g = straighten(p.g);
        p.b = straighten(p.b);
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(layer, nullptr, nullptr, &width, &height);
    if (!straightened_ || straightened_->Width() != width || straightened_->Height() != height)
        straightened_ = CreateTexture(width, height, gfx::TextureKind::Streaming);
    if (!straightened_) return;
    UploadPixels(*straightened_, source, pixels);
    const SDL_FRect to{destination.x, destination.y, destination.width, destination.height};
    SDL_RenderCopyF(renderer_, Native(straightened_.get()), &from, &to);
}

void SdlRenderBackend::Present() {
    ++frame_;
    if (renderer_) {
        SDL_RenderPresent(renderer_);
    }
}

std::vector<gfx::Color32> SdlRenderBackend::ReadPixels(const gfx::RectI& area) {
    std::vector<gfx::Color32> pixels(static_cast<std::size_t>(std::max(0, area.width)) *
                                     static_cast<std::size_t>(std::max(0, area.height)));
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    if (!renderer_ || pixels.empty() ||
        SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             area.width * 4) != 0) {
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
    // The screen shows its colours as they are: the opacity blending leaves in its pixels is no
    // part of the picture.
    for (gfx::Color32& p : pixels) p.a = 0xFF;
    std::string why = SDL_GetError();  // why there are no pixels, if there are none
    const bool saved =
        !pixels.empty() && PngFile::Write(file, size.width, size.height, pixels.data(), why);
    if (!saved) {
        Log::Error("Cannot write " + file.string() + ": " + why);
    }
    return saved;
}

}  // namespace engine::sdl

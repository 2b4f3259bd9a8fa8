// The current drawing backend and its caches.
#include "engine/gfx/Graphics.h"

#include "core/Log.h"
#include "engine/gfx/NullRenderBackend.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Services.h"

namespace engine::gfx {

// Loads sprite sheets and fonts through the drawing backend and remembers them, sheets by name and
// fonts by name and pixel size. The state belongs to the current engine and is looked up on each
// call. It starts with a null backend, so Backend() has an object to return before one is set.
struct Graphics::State {
    std::shared_ptr<RenderBackend> backend = std::make_shared<NullRenderBackend>();
    std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> sheets;
    std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts;
};

Graphics::State& Graphics::Get() {
    return Engine::Current().Local<State>();
}

RenderBackend& Graphics::Backend() {
    return *Get().backend;
}

void Graphics::SetBackend(std::shared_ptr<RenderBackend> backend) {
    State& s = Get();
    // Cached sheets and fonts came from the old backend, so they are dropped while it is still
    // held.
    s.sheets.clear();
    s.fonts.clear();
    s.backend = backend ? std::move(backend) : std::make_shared<NullRenderBackend>();
}

std::shared_ptr<SpriteSheet> Graphics::Sheet(std::string_view sheet) {
    State& s = Get();
    if (const auto it = s.sheets.find(sheet); it != s.sheets.end()) {
        return it->second;
    }
    auto loaded = SpriteSheet::Load(*s.backend, sheet);
    // A null result is kept too, so a sheet that failed is not tried again until SetBackend
    // empties the cache.
    s.sheets.emplace(std::string(sheet), loaded);
    return loaded;
}

std::shared_ptr<const Sprite> Graphics::FindSprite(std::string_view sheet, std::string_view name) {
    const auto loaded = Sheet(sheet);
    return loaded ? loaded->Find(name) : nullptr;
}

std::shared_ptr<Font> Graphics::LoadFont(std::string_view name, int pixelSize) {
    State& s = Get();
    auto key = std::make_pair(std::string(name), pixelSize);
    if (const auto it = s.fonts.find(key); it != s.fonts.end()) {
        return it->second;
    }
    std::shared_ptr<Font> font;
    if (const auto file = Services::GetAssets().Find(name, {".ttf", ".otf"})) {
        font = s.backend->LoadFont(*file, pixelSize);
    } else {
        Log::Error("Font not found: " + std::string(name));
    }
    // A missing font is stored as null, so its error is logged once per name and size.
    s.fonts.emplace(std::move(key), font);
    return font;
}

}  // namespace engine::gfx

// Reading a sprite sheet's description and cutting its sprites.
#include "engine/gfx/SpriteSheet.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "core/Log.h"
#include "engine/gfx/RenderBackend.h"
#include "engine/platform/Services.h"

namespace engine::gfx {
namespace {

using nlohmann::json;

// Turns a sheet's PNG and JSON description into sprites that can be looked up by name. Load finds
// both files and makes the texture, then FromJson checks the document and passes each entry to
// ReadEntry, which gives back either a sprite or a message. Faults in the document as a whole give
// no sheet, while a faulty entry costs only itself. The sprites of a sheet share one texture.
bool IsNumber(const json& j, const char* key) {
    return j.contains(key) && j[key].is_number();
}

// The sprite an entry describes, or an explanation of what is wrong with it.
std::variant<Sprite, std::string> ReadEntry(const json& entry, const Texture& texture, float ppu) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        return std::string("an entry has no name");
    }
    Sprite s;
    s.name = entry["name"].get<std::string>();
    for (const char* key : {"x", "y", "w", "h"}) {
        if (!IsNumber(entry, key)) {
            return "sprite \"" + s.name + "\" has no number \"" + key + "\"";
        }
    }
    // Fractions are cut off by the conversion to int, so an x of 7.9 becomes 7; the bounds below
    // are checked on the converted values.
    s.rect = {entry["x"].get<int>(), entry["y"].get<int>(), entry["w"].get<int>(),
              entry["h"].get<int>()};
    // The far edge may touch the picture's edge: in a picture 64 wide, x 48 with w 16 ends at 64
    // and passes, while w 17 is refused.
    if (s.rect.width <= 0 || s.rect.height <= 0 || s.rect.x < 0 || s.rect.y < 0 ||
        s.rect.x + s.rect.width > texture.Width() || s.rect.y + s.rect.height > texture.Height()) {
        return "sprite \"" + s.name + "\" lies outside the picture";
    }
    if (entry.contains("pivot")) {
        const json& p = entry["pivot"];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            return "sprite \"" + s.name + "\" has a pivot that is not two numbers";
        }
        s.pivotX = p[0].get<float>();
        s.pivotY = p[1].get<float>();
    }
    s.pixelsPerUnit = ppu;
    return s;
}

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Load(RenderBackend& backend, std::string_view sheet) {
    const std::string base = "sprites/" + std::string(sheet);
    const Assets& assets = Services::GetAssets();
    const auto png = assets.Find(base, {".png"});
    const auto text = assets.LoadText(base);
    // Both files are needed, and they are checked before the backend is asked to make a texture.
    if (!png || !text) {
        Log::Error("Sprite sheet not found: " + std::string(sheet));
        return nullptr;
    }
    auto texture = backend.LoadTexture(*png);
    if (!texture) {
        return nullptr;
    }
    return FromJson(sheet, *text, std::move(texture));
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromJson(std::string_view sheet, std::string_view text,
                                                   std::shared_ptr<Texture> texture) {
    const std::string prefix = "Sprite sheet " + std::string(sheet) + ": ";
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") ||
        !doc["sprites"].is_array()) {
        Log::Error(prefix + "the description is not an object with a \"sprites\" list");
        return nullptr;
    }
    float ppu = 16.0f;
    if (doc.contains("pixelsPerUnit")) {
        // Zero must not get through, because a sprite's world size is its pixel size divided by
        // this number.
        if (!doc["pixelsPerUnit"].is_number() || doc["pixelsPerUnit"].get<float>() <= 0.0f) {
            Log::Error(prefix + "\"pixelsPerUnit\" must be a positive number");
            return nullptr;
        }
        ppu = doc["pixelsPerUnit"].get<float>();
    }
    auto result = std::make_shared<SpriteSheet>();
    result->name_ = std::string(sheet);
    for (const json& entry : doc["sprites"]) {
        auto read = ReadEntry(entry, *texture, ppu);
        if (auto* error = std::get_if<std::string>(&read)) {
            Log::Error(prefix + *error);
            continue;
        }
        auto sprite = std::get<Sprite>(std::move(read));
        sprite.texture = texture;
        // The name is copied first because the sprite is moved into the map's value within the
        // same call that uses the name as key.
        const std::string name = sprite.name;
        if (!result->sprites_.emplace(name, std::make_shared<const Sprite>(std::move(sprite)))
                 .second) {
            Log::Error(prefix + "sprite \"" + name + "\" is listed twice; the first is kept");
        }
    }
    return result;
}

// The map's transparent comparison lets a string_view be looked up without building a string.
std::shared_ptr<const Sprite> SpriteSheet::Find(std::string_view name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine::gfx

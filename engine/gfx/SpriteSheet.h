// The sprites of one packaged sheet: "sprites/<sheet>.png" with its "sprites/<sheet>.json".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/Sprite.h"

namespace engine::gfx {

class RenderBackend;

// The JSON lists {"pixelsPerUnit": 16, "sprites": [{"name", "x", "y", "w", "h", "pivot"}]},
// rectangles in pixels from the PNG's top-left corner, the pivot as a fraction of the rectangle
// from its bottom-left corner. An entry that is malformed or lies outside the picture is logged
// and left out; the others still load.
class SpriteSheet final {
public:
    // Nothing, with a log line, when the picture or the description cannot be read.
    static std::shared_ptr<SpriteSheet> Load(RenderBackend& backend, std::string_view sheet);
    static std::shared_ptr<SpriteSheet> FromJson(std::string_view sheet, std::string_view json,
                                                 std::shared_ptr<Texture> texture);

    const std::string& Name() const { return name_; }
    // Nothing when the sheet has no sprite of that name.
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
    const std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Sprites() const {
        return sprites_;
    }

private:
    std::string name_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace engine::gfx

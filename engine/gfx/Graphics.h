// The drawing backend in use and the sheets and fonts loaded through it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/gfx/Font.h"
#include "engine/gfx/RenderBackend.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteSheet.h"

namespace engine::gfx {

// Main thread only; the state is the current engine's and goes with it (the backend too, after
// the scenes whose sprites and fonts it made). Until a backend is set the null backend serves, so
// logic-only runs need no set-up. Setting a backend drops every cached sheet and font, which
// belonged to the old one.
class Graphics final {
public:
    static RenderBackend& Backend();
    static void SetBackend(std::shared_ptr<RenderBackend> backend);

    // The sheet "resources/sprites/<sheet>", loaded once; a sheet that failed is not retried.
    static std::shared_ptr<SpriteSheet> Sheet(std::string_view sheet);
    static std::shared_ptr<const Sprite> FindSprite(std::string_view sheet, std::string_view name);

    // A font by resource name without extension ("fonts/DejaVuSans") at a pixel size, loaded once.
    static std::shared_ptr<Font> LoadFont(std::string_view name, int pixelSize);
    static constexpr std::string_view kDefaultFont = "fonts/DejaVuSans";

private:
    struct State;
    static State& Get();
};

}  // namespace engine::gfx

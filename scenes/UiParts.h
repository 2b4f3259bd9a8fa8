// Small builders of interface elements for the scene builders: rectangles, pictures, labels, buttons.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RichTextLabel.h"

// Positions and sizes are canvas units (the 180 × 320 reference canvas, one unit a pixel of the
// pixel art); `at` places the element's centre from the centre of its parent.
namespace UiParts {

engine::ui::LayoutRect* Element(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                engine::Vector2 size);
// An element that fills its parent.
engine::ui::LayoutRect* Filling(engine::GameObject* parent, const std::string& name);
// A picture of the named sprite, at the sprite's own size.
engine::ui::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& sheet,
                           const std::string& sprite, engine::Vector2 at);
// A label over the whole of its parent, centred both ways; the text is translated by the scene's
// start-up unless it starts with "!" (a number or a name).
engine::ui::RichTextLabel* Text(engine::GameObject* parent, const std::string& text, float size,
                                engine::Color color);
// A button on a picture of the "panels" sheet, at the picture's own size.
engine::ui::Button* ButtonOn(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                             engine::Vector2 at);

}  // namespace UiParts

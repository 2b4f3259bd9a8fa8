// Small builders of interface elements for the scene builders: rectangles, pictures, labels,
// buttons.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RichTextLabel.h"
#include "screens/OnOffButton.h"

// Positions and sizes are canvas units (the 180 × 320 reference canvas, one unit a pixel of the
// pixel art); `at` places the element's centre from the centre of its parent.
namespace UiParts {

engine::ui::LayoutRect* Element(engine::GameObject* parent, const std::string& name,
                                engine::Vector2 at, engine::Vector2 size);
// An element whose pivot (fractions of its own size) is placed at `at` from an anchor point of
// its parent (fractions of the parent's size: {0, 1} is the top-left corner).
engine::ui::LayoutRect* Anchored(engine::GameObject* parent, const std::string& name,
                                 engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 at,
                                 engine::Vector2 size);
// A root object with a canvas on the interface layer, drawn at the given sorting order (higher
// in front, and first to take the pointer).
engine::GameObject* CanvasRoot(const std::string& name, int sortingOrder);
// An element that fills its parent.
engine::ui::LayoutRect* Filling(engine::GameObject* parent, const std::string& name);
// A picture of the named sprite, at the sprite's own size.
engine::ui::Image* Picture(engine::GameObject* parent, const std::string& name,
                           const std::string& sheet, const std::string& sprite, engine::Vector2 at);
// The same, centred at `at` from an anchor point of its parent.
engine::ui::Image* PictureAt(engine::GameObject* parent, const std::string& name,
                             const std::string& sheet, const std::string& sprite,
                             engine::Vector2 anchor, engine::Vector2 at);
// A label over the whole of its parent, centred both ways; the text is translated by the scene's
// start-up unless it starts with "!" (a number or a name).
engine::ui::RichTextLabel* Text(engine::GameObject* parent, const std::string& text, float size,
                                engine::Color color);
// The same, letting the pointer through: an icon on a button, a star, a badge.
engine::ui::Image* IconAt(engine::GameObject* parent, const std::string& name,
                          const std::string& sheet, const std::string& sprite,
                          engine::Vector2 anchor, engine::Vector2 at);
// A label over its parent inset by `inset` on the left and right, aligned as asked, centred
// vertically; translated like the one above.
engine::ui::RichTextLabel* Text(engine::GameObject* parent, const std::string& text, float size,
                                engine::Color color, engine::ui::HorizontalAlignment align,
                                float inset = 0);
// A button on a picture of the "panels" sheet, at the picture's own size.
engine::ui::Button* ButtonOn(engine::GameObject* parent, const std::string& name,
                             const std::string& sprite, engine::Vector2 at);
// A button on a picture of any sheet, centred at `at` from an anchor point of its parent.
engine::ui::Button* ButtonAt(engine::GameObject* parent, const std::string& name,
                             const std::string& sheet, const std::string& sprite,
                             engine::Vector2 anchor, engine::Vector2 at);

// An on/off switch on the "panels" sheet's pictures, its knob sliding between the two ends; it
// starts off.
OnOffButton* Switch(engine::GameObject* parent, const std::string& name, engine::Vector2 at);

}  // namespace UiParts

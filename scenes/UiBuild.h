// Small builders of interface elements for the scene builders: canvases, pictures, labels and buttons.
#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/RichTextLabel.h"

// Sizes and places are pixels of the 180 × 320 reference canvas (y up). Every element is on the
// interface layer; pictures take their sprite's own size, so they stay on the pixel grid as long
// as their edges land on whole pixels.
class UiBuild final {
public:
    UiBuild() = delete;

    // Text on panels and blue buttons, and the gold of coins and titles.
    static constexpr engine::Color CREAM{1.0f, 0xf6 / 255.0f, 0xe0 / 255.0f, 1.0f};
    static constexpr engine::Color GOLD{1.0f, 0xc5 / 255.0f, 0x31 / 255.0f, 1.0f};

    // A root object with a canvas drawn at the given sorting order (higher in front).
    static engine::GameObject* Canvas(const std::string& name, int sortingOrder);
    // An element placed by its pivot at `at` from the anchor point in its parent.
    static engine::ui::LayoutRect* Element(engine::GameObject* parent, const std::string& name,
                                           engine::Vector2 anchor, engine::Vector2 pivot,
                                           engine::Vector2 at, engine::Vector2 size);
    // A picture of its sprite's size, centred at `at` from the anchor point. It lets the pointer
    // through unless it becomes a button.
    static engine::ui::Image* Picture(engine::GameObject* parent, const std::string& name,
                                      std::string_view sheet, std::string_view sprite,
                                      engine::Vector2 anchor, engine::Vector2 at);
    // A label over the whole of its parent, inset by `inset` pixels on the left and right.
    static engine::ui::RichTextLabel* Text(engine::GameObject* parent, const std::string& name,
                                           const std::string& text, float fontSize,
                                           engine::ui::HorizontalAlignment align,
                                           engine::Color color = CREAM, float inset = 0);
    // A picture that clicks.
    static engine::ui::Button* Button(engine::GameObject* parent, const std::string& name,
                                      std::string_view sheet, std::string_view sprite,
                                      engine::Vector2 anchor, engine::Vector2 at);
};

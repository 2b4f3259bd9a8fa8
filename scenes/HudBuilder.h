// Builds the heads-up display and the top bar over the board, in the top strip of the portrait
// view.
#pragma once

class UITopBar;

class HudBuilder final {
public:
    HudBuilder() = delete;

    // Drawing orders of the two canvases: the pause menu's dim lies between them, so the top
    // bar (whose menu button also closes the menu) stays in front of it and the HUD behind.
    static constexpr int HUD_CANVAS_ORDER = 10;
    static constexpr int TOP_BAR_CANVAS_ORDER = 30;
    // Everything here stays within this many reference pixels of the top edge: a lifted ball of
    // the upper row of tubes reaches one pixel below it.
    static constexpr float TOP_STRIP_HEIGHT = 64;

    // The top bar's pause menu is set by the pause menu's builder.
    static UITopBar* Build();
};

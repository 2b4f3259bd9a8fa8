// Where the game controller places each tube of a board on the portrait view, in world units.
#pragma once

// One unit is 16 pixels; the board uses the 11.25 units of the view's width. Up to seven tubes
// sit in one low row; more are split into rows of at most seven, with the upper row fuller.
// Every step is single precision so that positions land on the same pixels on every build.
class TubeLayout final {
public:
    struct Position {
        float x;
        float y;
    };

    static constexpr float VIEW_WIDTH = 11.25f;
    static constexpr float TUBE_WIDTH = 1.125f;
    static constexpr int MAX_PER_ROW = 7;

    static int TubesPerRow(int count);
    static Position TubePosition(int index, int count);
};

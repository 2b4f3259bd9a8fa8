// Tube positions: even gaps per row, x snapped to the pixel grid.
#include "play/TubeLayout.h"

#include <algorithm>

#include "core/SortBallGameLevelGenerator.h"
#include "pixel/PixelMath.h"

namespace {

constexpr float PIXEL = 0.0625f;

// Two rows fit the view; the catalogue leaves out the levels that would need a third.
static_assert(2 * TubeLayout::MAX_PER_ROW >= SortBallGameLevelGenerator::PLAYABLE_TUBES);

}  // namespace

int TubeLayout::TubesPerRow(int count) {
    if (count < 5) return MAX_PER_ROW;
    return std::min(MAX_PER_ROW, count / 2 + count % 2);
}

TubeLayout::Position TubeLayout::TubePosition(int index, int count) {
    const int perRow = TubesPerRow(count);
    const int row = index / perRow;
    const int column = index - row * perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    const float gap =
        (VIEW_WIDTH - static_cast<float>(inRow) * TUBE_WIDTH) / static_cast<float>(inRow);
    const float left = -VIEW_WIDTH * 0.5f;
    const float x = left + (gap + TUBE_WIDTH) * static_cast<float>(column) + PIXEL + gap * 0.5f;
    const float y = count > perRow ? 1.0f - 6.0f * static_cast<float>(row) : -2.0f;
    return {PixelMath::Snap(x, PIXEL), y};
}

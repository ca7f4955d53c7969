/*
 * Lays children out in equal cells. Measure and Arrange both take the column count from Columns,
 * so for the same width the size asked for and the placing agree.
 */
#include "engine/ui/layout/Grid.h"

#include "engine/ui/UiCodecs.h"

namespace engine {

REGISTER(Grid, cell, gap, padding, columns, centered);

int Grid::Columns(float width) const {
    if (columns > 0) return columns;
    if (std::isinf(width)) return std::max(static_cast<int>(Items().size()), 1);
    // Keeps an exact fit from losing a column to float error: three cells of 124 with gaps of 12
    // need 396, and (396 + 12) / 136 must floor to 3.
    constexpr float kRounding = 0.01f;
    return std::max(Math::FloorToInt((width - padding.Total().x + gap.x + kRounding) / (cell.x + gap.x)), 1);
}

Vec2 Grid::Extent(int columnCount, int rowCount) const {
    return rowCount == 0 ? Vec2()
                         : Vec2{static_cast<float>(columnCount), static_cast<float>(rowCount)} * (cell + gap) - gap;
}

std::optional<Vec2> Grid::Measure(float width) const {
    // Rounds the row count up: 7 items at 3 a row give (7 + 2) / 3 = 3 rows.
    const int perRow = Columns(width);
    return Extent(perRow, (static_cast<int>(Items().size()) + perRow - 1) / perRow) + padding.Total();
}

bool Grid::Arrange(Area area) {
    const int perRow = Columns(area.width);
    area = padding.Inside(area);
    const std::vector<Rect*> items = Items();
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // If centered, a short last row is measured by its own items: the third row of 7 at 3 a
        // row holds min(3, 7 - 6) = 1.
        const float left =
            area.Center().x - Extent(centered ? std::min(perRow, count - row * perRow) : perRow, 1).x / 2;
        const Vec2 offset = Vec2{static_cast<float>(i % perRow), static_cast<float>(row)} * (cell + gap);
        items[i]->Place({left + offset.x, area.Max().y - offset.y - cell.y, cell.x, cell.y}, {true, true});
    }
    return true;
}

} // namespace engine

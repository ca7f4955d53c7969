#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Gives its children equal cells, row by row from the top. The block is centred; so is a short last row if `centered`.
class Grid final : public Widget {
    COMPONENT(Grid, Widget);

public:
    void SetCell(Vec2 size) {
        cell = size;
        GetRect().Invalidate();
    }

    std::optional<Vec2> Measure(float width) const override;
    bool Arrange(Area area) override;

private:
    int Columns(float width) const;
    Vec2 Extent(int columnCount, int rowCount) const;

    Vec2 cell{124, 124};
    Vec2 gap{12, 12};
    Insets padding;
    /// 0: as many as fit.
    int columns = 0;
    bool centered = false;
};

} // namespace engine

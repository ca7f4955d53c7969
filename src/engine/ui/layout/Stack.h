#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Puts its children one after another. Left without a size, it is as large as they are. Across the line each child
/// follows its own anchor. Where room is short, the children of automatic size give way.
class Stack : public Widget {
    COMPONENT(Stack, Widget);

public:
    enum class Pack { Start, Center, End };

    void SetGap(float newGap) { gap = newGap; }

    std::optional<Vec2> Measure(float width) const override;
    bool Arrange(Area area) override;

protected:
    Stack(int axis, Pack defaultPack) : pack(defaultPack), m_axis(axis) {}

private:
    float Along(Vec2 vector) const { return m_axis == 0 ? vector.x : vector.y; }
    /// Each item's length along the line.
    std::vector<float> Lengths(const std::vector<Rect*>& items, Vec2 room) const;
    float Total(const std::vector<float>& lengths) const;

    float gap = 0;
    Insets padding;
    /// Where the children go when they leave room over.
    Pack pack;

    int m_axis;
};

constexpr auto EnumNames(Stack::Pack) {
    return std::to_array<std::string_view>({"start", "center", "end"});
}

} // namespace engine

/*
 * Lays children in a line along m_axis, 0 for x and 1 for y. Lengths serves both Measure and
 * Arrange: it asks the items for their lengths, then shares out spare room or takes back what is
 * lacking. Arrange turns the result into slots, which run rightwards in a row and downwards in a
 * column.
 */
#include "engine/ui/layout/Stack.h"

#include "engine/ui/UiCodecs.h"

namespace engine {

REGISTER(Stack, gap, padding, pack);

float Stack::Total(const std::vector<float>& lengths) const {
    return lengths.empty() ? 0
                           : std::reduce(lengths.begin(), lengths.end()) + gap * static_cast<float>(lengths.size() - 1);
}

std::vector<float> Stack::Lengths(const std::vector<Rect*>& items, Vec2 room) const {
    const Vec2 endless = m_axis == 0 ? Vec2{Math::kInfinity, room.y} : Vec2{room.x, Math::kInfinity};
    const bool bounded = !std::isinf(Along(room));
    std::vector<float> lengths;
    float growth = 0, yielding = 0;
    for (const Rect* item : items) {
        // In bounded room a growing item starts at 0 and gets only its share of what is spare.
        // Endless room has nothing to share, so there it gives its preferred length.
        lengths.push_back(bounded && item->Grow() > 0 ? 0 : Along(item->Preferred(endless)));
        growth += item->Grow();
        if (item->IsAutomatic(m_axis)) yielding += lengths.back();
    }
    if (!bounded) return lengths;

    const float spare = Along(room) - Total(lengths);
    for (size_t i = 0; i < items.size(); ++i) {
        // With 300 spare and growths of 1 and 2, the items gain 100 and 200.
        if (spare > 0 && growth > 0) lengths[i] += spare * items[i]->Grow() / growth;
        // With 50 lacking and 200 of automatic length, each such item keeps 1 - 50 / 200, three
        // quarters. Fixed items keep their length.
        if (spare < 0 && yielding > 0 && items[i]->IsAutomatic(m_axis))
            lengths[i] *= std::max(1 + spare / yielding, 0.0f);
    }
    return lengths;
}

std::optional<Vec2> Stack::Measure(float width) const {
    const std::vector<Rect*> items = Items();
    const Vec2 room{width - padding.Total().x, Math::kInfinity};
    const std::vector<float> lengths = Lengths(items, room);
    float across = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        across =
            std::max(across, m_axis == 0 ? items[i]->Preferred({lengths[i], room.y}).y : items[i]->Preferred(room).x);
    }
    return (m_axis == 0 ? Vec2{Total(lengths), across} : Vec2{across, Total(lengths)}) + padding.Total();
}

bool Stack::Arrange(Area area) {
    area = padding.Inside(area);
    const std::vector<Rect*> items = Items();
    const std::vector<float> lengths = Lengths(items, area.Size());
    // The enum's value counts halves of the room left over: of 40, Start skips 0, Center 20 and
    // End 40.
    float offset = (Along(area.Size()) - Total(lengths)) * static_cast<float>(pack) / 2;
    for (size_t i = 0; i < items.size(); ++i) {
        const Area slot = m_axis == 0 ? Area{area.x + offset, area.y, lengths[i], area.height}
                                      : Area{area.x, area.Max().y - offset - lengths[i], area.width, lengths[i]};
        items[i]->Place(slot, {m_axis == 0, m_axis == 1});
        offset += lengths[i] + gap;
    }
    return true;
}

} // namespace engine

#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// A number between two limits, with buttons that step it. The developers' panel sets the game's speed with one.
class UIAbilityItem final : public Component {
    COMPONENT(UIAbilityItem, Component);

public:
    int DataValue() const { return m_value; }
    void SetDataValue(int value);
    void OnClickUp() { Step(1); }
    void OnClickDown() { Step(-1); }

    /// Also for a step that a limit stops.
    Callback<Ref<UIAbilityItem>> EventChangeValue;

private:
    void Step(int by);

    Ref<Label> txtValue;
    int min = 0, max = 10;

    int m_value = 0;
};

} // namespace game

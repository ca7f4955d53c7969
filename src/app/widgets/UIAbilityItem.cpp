/*
 * Keeps a number and its label together. A step is clamped and reported, while a value set
 * directly is neither.
 */
#include "app/widgets/UIAbilityItem.h"

#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIAbilityItem, txtValue, min, max, m_value, OnClickUp, OnClickDown);

void UIAbilityItem::SetDataValue(int value) {
    m_value = value;
    // With the default limits 9 reads as 9, and 10 as Max.
    txtValue->SetText(value == max ? "Max" : ToText(value));
}

void UIAbilityItem::Step(int by) {
    SetDataValue(Math::Clamp(m_value + by, min, max));
    EventChangeValue(this);
}

} // namespace game

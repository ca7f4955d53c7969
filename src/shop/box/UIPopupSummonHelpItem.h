#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class UIIconItem;
struct Data_Shop_BoxItemRow;

/// A line of the list of chances.
class UIPopupSummonHelpItem final : public Component {
    COMPONENT(UIPopupSummonHelpItem, Component);

public:
    /// `fTotalChance` is the sum of its group's weights.
    void Set(const Data_Shop_BoxItemRow& row, float fTotalChance);

private:
    Ref<UIIconItem> item;
    Ref<Label> txtItem, txtProb;
};

} // namespace game

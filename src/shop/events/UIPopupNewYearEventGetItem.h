#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class UIIconItem;

/// One thing that a lucky bag may hold.
class UIPopupNewYearEventGetItem final : public Component {
    COMPONENT(UIPopupNewYearEventGetItem, Component);

public:
    void Set(int uniqueIndex, int getCount);

private:
    Ref<UIIconItem> item;
    Ref<Label> txtItem;
};

} // namespace game

#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class UIIcon;

/// One thing that a box or a summon gave, with its name.
class UIShopBuyResultItem final : public Component {
    COMPONENT(UIShopBuyResultItem, Component);

public:
    void Set(int grant, int count);

private:
    Ref<Label> txtName;
    /// The first shows items, the second every other grant.
    Ref<UIIcon> iconItem, iconMaterial;
};

} // namespace game

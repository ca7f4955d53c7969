#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class UIIconAssets;
class UIIconItem;

/// The place of an item or an ability in what the drone brings, with its name below.
class UIOfferSlot final : public Component {
    COMPONENT(UIOfferSlot, Component);

public:
    void ShowItem(int itemId, int count, bool isHideCount = false);
    void ShowAbility(int ability);
    void ShowNothing();

private:
    Asset<UIIconAssets> iconAssets;
    /// The item's icon is made under the first.
    Ref<Object> tsm, iconSkill;
    Ref<Label> txtName;

    Ref<UIIconItem> icon;
};

} // namespace game

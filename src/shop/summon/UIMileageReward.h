#pragma once

#include "shop/packages/PanelLobbyShop_Package_Item.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_Shop_MileageRow;

/// One of the rewards along the summon's bar.
class UIMileageReward final : public PanelLobbyShop_Package_Item {
    COMPONENT(UIMileageReward, PanelLobbyShop_Package_Item);

public:
    void ShowReward(const Data_Shop_MileageRow& row, bool reached, bool taken);

    Ref<Button> btnGetReward;

private:
    Ref<Object> goState_Get, goState_Complete;
    Ref<Label> txtNeeded;
};

} // namespace game

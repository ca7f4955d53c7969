#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class UIIcon;
struct Data_Item_Chip_TradeRow;

/// One trade of the chip exchange: what it gives, and its button.
class PanelLobbyInventoryExchangeItem final : public Component {
    COMPONENT(PanelLobbyInventoryExchangeItem, Component);

public:
    void Set(const Data_Item_Chip_TradeRow& row, Callback<const Data_Item_Chip_TradeRow&> action);
    /// A trade the player has too few chips for looks disabled, and still tells why when tapped.
    void ShowAffordable(bool affordable);

protected:
    void OnStart() override;

private:
    Ref<UIIcon> icon;
    Ref<Button> btn;

    const Data_Item_Chip_TradeRow* _row = nullptr;
    Callback<const Data_Item_Chip_TradeRow&> _action;
};

} // namespace game

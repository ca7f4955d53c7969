/*
 * Shows what one trade gives and passes taps on to the action supplied with it; whether the trade
 * can be paid is left to that action.
 */
#include "equipment/inventory/PanelLobbyInventoryExchangeItem.h"

#include "app/EngineExtensions.h"
#include "common/icons/UIIcon.h"
#include "data/rows/ItemRows.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(PanelLobbyInventoryExchangeItem, icon, btn);

void PanelLobbyInventoryExchangeItem::OnStart() {
    SetEventOnClick(btn, [this] {
        // Before the first `Set` there is no row, and a tap does nothing.
        if (_row) _action(*_row);
    });
}

void PanelLobbyInventoryExchangeItem::Set(const Data_Item_Chip_TradeRow& row,
                                          Callback<const Data_Item_Chip_TradeRow&> action) {
    // Only the address is kept, so the row must outlive its display here.
    _row = &row;
    _action = std::move(action);
    icon->SetData(row.m_GetItemId, row.m_GetItemCount);
}

void PanelLobbyInventoryExchangeItem::ShowAffordable(bool affordable) {
    btn->SetStyle(Style::Named(affordable ? "compactConfirm" : "compactDisabled"));
}

} // namespace game

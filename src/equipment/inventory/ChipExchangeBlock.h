#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
class ScrollView;
} // namespace engine

namespace game {

class PanelLobbyInventoryExchangeItem;
class UIIconAssets;
class UIIconItem;
struct Data_Item_Chip_TradeRow;

/// The inventory's chip exchange: a strip of chips that snaps to one, and the trades that this chip can pay for. It
/// starts at the first chip whenever it appears.
class ChipExchangeBlock final : public Component {
    COMPONENT(ChipExchangeBlock, Component);

public:
    void Next() { Select(_Posisi + 1); }
    void Prev() { Select(_Posisi - 1); }

    /// After a trade has changed the inventory.
    Event<> traded;

protected:
    void OnWake() override;
    void OnActivated() override;
    void OnFrame() override;

private:
    /// The strip then glides there. A chip that it lacks is ignored.
    void Select(int chip);
    /// Writes the counts and the selected chip's trades.
    void ChipIcon();
    void CBExchange(const Data_Item_Chip_TradeRow& row);

    Asset<UIIconAssets> ChipIconAssets;
    Ref<ScrollView> _scrollBar;
    Ref<Object> ChipgridInven;
    Ref<Button> btnPrev, btnNext, btnInfo;
    Ref<Label> ExchangeNum;
    std::vector<Ref<PanelLobbyInventoryExchangeItem>> listExchangeItem;

    std::vector<Ref<UIIconItem>> m_ChipIcon;
    /// The selected chip's place in the strip.
    int _Posisi = 0;
};

} // namespace game

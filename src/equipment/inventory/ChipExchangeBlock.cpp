/*
 * Drives the chip strip and the trades beneath it. Buttons, taps on icons and dragging all end in
 * `Select`, which stores the place in `_Posisi` and has `ChipIcon` redraw counts and trades.
 * `OnFrame` then moves the strip towards that place. A completed trade redraws the block first and
 * fires `traded` afterwards, so that the owner can refresh its own views.
 */
#include "equipment/inventory/ChipExchangeBlock.h"

#include "account/CDBItem.h"
#include "account/Grant.h"
#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "common/icons/UIIconAssets.h"
#include "common/icons/UIIconItem.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/layout/ScrollView.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/inventory/PanelLobbyInventoryExchangeItem.h"
#include "equipment/inventory/UIPopupExchange.h"
#include "equipment/inventory/UIPopupExchangeInfo.h"

namespace game {
namespace {

constexpr std::array kChips{1001, 1002, 1003, 1004};
/// What every trade costs.
constexpr int kPrice = 100;
/// The share of the way to its chip that the strip covers in a frame.
constexpr float kGlide = 0.15f;

} // namespace

REGISTER(ChipExchangeBlock, ChipIconAssets, _scrollBar, ChipgridInven, btnPrev, btnNext, btnInfo, ExchangeNum,
         listExchangeItem);

void ChipExchangeBlock::OnWake() {
    for (const int chip : kChips) {
        // Chips without a table row are left out, so places in the strip can differ from places in
        // `kChips`.
        if (!TableManager::_DATA_TOTALINDEX().GetRow(chip)) continue;
        const Ref<UIIconItem> icon = ChipIconAssets->GetItem(ChipgridInven);
        icon->SetData(chip, 0);
        // The size is read before the icon is pushed, which makes it this icon's own index.
        icon->_EventClick = [this, place = static_cast<int>(m_ChipIcon.size())](Ref<UIIconItem>) { Select(place); };
        m_ChipIcon.push_back(icon);
    }
    SetEventOnClick(btnPrev, this, &Self::Prev);
    SetEventOnClick(btnNext, this, &Self::Next);
    SetEventOnClick(btnInfo, [] { PopupManager::ActivePopup<UIPopupExchangeInfo>(); });
    ExchangeNum->SetText(Format("x{0}", kPrice));
}

void ChipExchangeBlock::OnActivated() {
    Select(0);
}

void ChipExchangeBlock::OnFrame() {
    // With a single chip `last` would be 0 and the division below would have no valid result.
    if (m_ChipIcon.size() < 2) return;
    const auto last = static_cast<float>(m_ChipIcon.size() - 1);
    if (_scrollBar->IsDragged()) {
        // Progress runs from 0 to 1 across the strip. With four chips, 0.4 gives 0.4 * 3 = 1.2, so
        // place 1 is nearest.
        const int nearest = Math::RoundToInt(_scrollBar->Progress() * last);
        if (nearest != _Posisi) Select(nearest);
    } else {
        // Each frame covers 15% of what is left, so the strip slows as it arrives: from 0 towards
        // 1/3 it reaches 0.05, then 0.0925.
        _scrollBar->SetProgress(Math::Lerp(_scrollBar->Progress(), static_cast<float>(_Posisi) / last, kGlide));
    }
}

void ChipExchangeBlock::Select(int chip) {
    // Lets `Prev` and `Next` run past the ends harmlessly, and keeps `ChipIcon` from indexing an
    // empty strip.
    if (chip < 0 || chip >= std::ssize(m_ChipIcon)) return;
    _Posisi = chip;
    ChipIcon();
}

void ChipExchangeBlock::ChipIcon() {
    for (const Ref<UIIconItem>& icon : m_ChipIcon)
        icon->SetData(icon->TableIdx(), CDBItem::GetItemCount(icon->TableIdx()));

    const UIIconItem& selectedIcon = *m_ChipIcon.at(_Posisi);
    const bool affordable = selectedIcon.ItemCount() >= kPrice;
    ExchangeNum->SetStyle(Style::Named(affordable ? "caption" : "captionLacking"));
    const auto& trades = TableManager::_DATA_ITEM_CHIP_TRADE().Group(selectedIcon.TableIdx());
    for (size_t i = 0; i < listExchangeItem.size(); ++i) {
        listExchangeItem[i]->SetActive(i < trades.size());
        if (i >= trades.size()) continue;
        listExchangeItem[i]->Set(*trades[i], [this](const Data_Item_Chip_TradeRow& row) { CBExchange(row); });
        listExchangeItem[i]->ShowAffordable(affordable);
    }
}

void ChipExchangeBlock::CBExchange(const Data_Item_Chip_TradeRow& row) {
    // Buttons styled as disabled still call this, so the count is checked here and a shortage
    // opens a popup.
    if (CDBItem::GetItemCount(row.m_group) < row.m_SetItemCount) {
        PopupManager::ActivePopup<UIPopupExchange>();
        return;
    }
    GameManager::AddItem(row.m_GetItemId, row.m_GetItemCount);
    CDBItem::UseItemCount(row.m_group, row.m_SetItemCount);
    ChipIcon();
    traded.Fire();
}

} // namespace game

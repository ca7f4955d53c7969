/*
 * Lets the player mark items, previews what they give back and pays it out after a confirmation.
 * The selection is the shared state: each tap changes it, and the marks, the preview and the
 * button are redrawn from it. `DisassembleItem` works out the returns for the preview and the
 * payout alike, so the two agree.
 */
#include "equipment/disassembly/PanelLobbyDisassemble.h"

#include "account/Grant.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "common/icons/UIIconAssets.h"
#include "common/icons/UIIconItem.h"
#include "data/rows/ItemRows.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/disassembly/UIPopupDisassemble.h"
#include "equipment/disassembly/UIPopupDisassembleResult.h"
#include "equipment/items/ItemFacts.h"

namespace game {
namespace {

bool CanDisassemble(const ItemPtr& item) {
    // The level row is required here because `DisassembleItem` reads it without a check.
    return CDBItem::IsOnTab(item->Type(), eTAB::EQUIP) && !item->IsEquip() && ItemFacts::LevelRow(*item);
}

Rewards LargestFirst(Rewards returns) {
    // Equal counts keep their order. Gold, which arrives last, moves to where its amount puts it.
    std::ranges::stable_sort(returns, std::greater(), &Reward::count);
    return returns;
}

} // namespace

REGISTER(PanelLobbyDisassemble, btnBack, btnAutoDisassemble, txtDisassembleResult, previewGrid);

void PanelLobbyDisassemble::OnStart() {
    SetEventOnClick(btnBack, [] { PanelManager::Instance().ChangePanel(PANEL::INVENTORY); });
    SetEventOnClick(btnAutoDisassemble, this, &Self::AskToDisassemble);
}

void PanelLobbyDisassemble::OnShow() {
    UpdateInventory();
    ScrollToTop();
}

void PanelLobbyDisassemble::UpdateInventory() {
    std::vector<ItemPtr> candidates;
    std::ranges::copy_if(CDBItem::GetItemList(), std::back_inserter(candidates), CanDisassemble);
    std::ranges::stable_sort(candidates, ItemFacts::ByGrade);
    ShowItems(candidates);
    // Cleared before `UpdateSelection`, which would otherwise preview items that have just been
    // removed.
    _listSelected.clear();
    UpdateSelection();
}

void PanelLobbyDisassemble::EventClickItem(Ref<UIIconItem> icon) {
    // `erase` returns how many it took out, so 0 means that the item was not selected yet and is
    // added.
    if (std::erase(_listSelected, icon->ItemData()) == 0) _listSelected.push_back(icon->ItemData());
    UpdateSelection();
    GameManager::PlayButton();
}

void PanelLobbyDisassemble::UpdateSelection() {
    for (const Ref<UIIconItem>& icon : m_listItem)
        icon->ShowSelect(std::ranges::count(_listSelected, icon->ItemData()) > 0);

    // The exchange empties the member before the old icons are destroyed, so the new preview
    // starts from an empty list.
    for (const Ref<UIIconItem> icon : std::exchange(_listDisassembleIcon, {})) icon->Owner().DestroyImmediate();
    for (const Reward reward : LargestFirst(DisassembleItem())) {
        _listDisassembleIcon.push_back(iconAssets->GetItem(previewGrid));
        _listDisassembleIcon.back()->SetData(reward.index, reward.count);
    }
    UpdateButton();
}

void PanelLobbyDisassemble::UpdateButton() {
    btnAutoDisassemble->SetActive(!_listSelected.empty());
    txtDisassembleResult->SetKey(_listSelected.empty() ? "TXT_DISASSEMBLE_CHOICE" : "TXT_DISASSEMBLE_RESULT");
}

Rewards PanelLobbyDisassemble::DisassembleItem() const {
    Rewards returns;
    int gold = 0;
    for (const ItemPtr& item : _listSelected) {
        const Data_ItemLevelRow& row = *ItemFacts::LevelRow(*item);
        // The sum stops at the limit of the range. If it wrapped to a negative number, the test
        // below would drop the gold altogether.
        gold = Math::SaturatingAdd(gold, row.m_ExchangePrice);
        if (row.m_ExchangeItem != 0 && row.m_ExchangeItemValue != 0)
            AddReward(returns, {row.m_ExchangeItem, row.m_ExchangeItemValue});
    }
    if (gold > 0) AddReward(returns, {eTOTAL_INDEX::COIN, gold});
    return returns;
}

void PanelLobbyDisassemble::AskToDisassemble() {
    PopupManager::Get<UIPopupDisassemble>()->Show([panel = Ref(this)] { panel->CBDisassemble(); },
                                                  static_cast<int>(_listSelected.size()));
}

void PanelLobbyDisassemble::CBDisassemble() {
    // Worked out once and kept, since `UpdateInventory` clears the selection it is computed from.
    const Rewards returns = DisassembleItem();
    GrantRewards(returns);
    for (const ItemPtr& item : _listSelected) CDBItem::RemoveItem(item->UniqueIndex());
    UpdateInventory();

    UIPopupDisassembleResult::Params params;
    // The order matters only to the popup; the grant above uses the list unsorted.
    params.returns = LargestFirst(returns);
    PopupManager::ActivePopup<UIPopupDisassembleResult>(params);
}

} // namespace game

/*
 * Keeps the inventory panel in step with the account's items. Showing the panel selects the
 * equipment tab, and `UpdateTab` then redraws badges, list and counts for whichever tab is on.
 * While the panel is active, equip, unequip and enchant events lead to `UpdateItems`, so the code
 * that equips an item does not redraw the lists itself. An accessory with no free slot waits in
 * `m_accessoryToPlace` until the player picks a slot or does something else that withdraws the
 * question.
 */
#include "equipment/inventory/PanelLobbyInventory.h"

#include "account/Account.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/Refusals.h"
#include "app/popups/UIPopupSystem.h"
#include "common/icons/UIIconItem.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "equipment/inventory/AutoEquip.h"
#include "equipment/inventory/ChipExchangeBlock.h"
#include "equipment/items/ItemFacts.h"
#include "equipment/items/UIPopupEquipmentInfo.h"
#include "equipment/items/UIPopupItemInfo.h"
#include "online/SyncedRecords.h"

namespace game {
namespace {

constexpr std::string_view kSortKey = "INVEN_SORT_NUM";
// The initialiser is here for its call, which runs during static initialisation. `kSortKey` is
// `constexpr` and so is ready by then.
const bool kSortNamed = NameDeviceOnly({std::string(kSortKey), "the inventory's order on this screen"});
constexpr int kTutorialWeapon = 10103;
constexpr float kAutoEffectSeconds = 0.5f;
constexpr std::array kItemTypes{eITEM_TYPE::WEAPON, eITEM_TYPE::ARMOR,   eITEM_TYPE::ACCESSORY,
                                eITEM_TYPE::PET,    eITEM_TYPE::COSTUME, eITEM_TYPE::MATERIAL};

bool IsSortedByGrade() {
    // Any stored value other than 1 means the order by type.
    return Store::GetInt(kSortKey) == 1;
}

bool HasNewItems(eTAB tab) {
    return std::ranges::any_of(
        kItemTypes, [tab](eITEM_TYPE type) { return CDBItem::IsOnTab(type, tab) && CDBItem::IsNewItem(type); });
}

void OpenIfOnline(PANEL panel) {
    if (RequireOnlineTitled()) PanelManager::Instance().ChangePanel(panel);
}

} // namespace

REGISTER(PanelLobbyInventory, tabs, imgEquipNew, imgPetNew, imgConstumeNew, imgMaterialNew, imgComposeOn, btnSort,
         btnEquipAuto, btnComposition, btnDisassemble, btnEquipAcc01, btnEquipAcc02, txtSort, txtCount, txtTotalCount,
         EquipSlot, ChipExchange, m_equipQueue, m_goAutoEffect);

void PanelLobbyInventory::OnStart() {
    for (const Ref<Toggle>& tab : tabs) {
        tab->onChanged.Add(this, [this](bool on) {
            // A switch of tabs changes two toggles; reacting only to the one that goes on gives a
            // single refresh.
            if (on) UpdateTab();
        });
    }
    for (const Ref<UIIconItem>& slot : m_equipQueue)
        slot->_EventClick = [this](Ref<UIIconItem> icon) { EventClickItem(icon); };
    SetEventOnClick(btnSort, this, &Self::EventClickSort);
    SetEventOnClick(btnEquipAuto, [this] { StartTask(EventEquipAuto()); });
    SetEventOnClick(btnComposition, [] { OpenIfOnline(PANEL::COMPOSITION); });
    SetEventOnClick(btnDisassemble, [] { OpenIfOnline(PANEL::DISASSEMBLE); });
    SetEventOnClick(btnEquipAcc01, [this] { ChooseAccessorySlot(eITEM_SLOT::ACC_01); });
    SetEventOnClick(btnEquipAcc02, [this] { ChooseAccessorySlot(eITEM_SLOT::ACC_02); });
    ChipExchange->traded.Add(this, [this] {
        // The flag for new materials is only read here, not cleared, so a badge lit by a trade
        // outlasts this refresh.
        imgMaterialNew->SetActive(HasNewItems(eTAB::MATERIAL));
        UpdateInventory();
        UpdateCount();
    });
}

void PanelLobbyInventory::OnActivated() {
    CDBItem::Events()._EventItemEquip.Add(this, &Self::EventItemEquip);
    CDBItem::Events()._EventUnItemEquip.Add(this, &Self::EventItemEquip);
    CDBItem::Events()._EventEnchant.Add(this, &Self::UpdateItems);
}

void PanelLobbyInventory::OnDeactivated() {
    // Removal goes by owner, so each event subscribed to in `OnActivated` needs its counterpart
    // here.
    CDBItem::Events()._EventItemEquip.Remove(this);
    CDBItem::Events()._EventUnItemEquip.Remove(this);
    CDBItem::Events()._EventEnchant.Remove(this);
}

void PanelLobbyInventory::OnShow() {
    HideAutoEffects();
    UpdateSortButton();
    UpdateEquipItems();
    ShowTab(eTAB::EQUIP);
}

void PanelLobbyInventory::ShowTab(eTAB tab) {
    // Set silently so that the listener does not refresh as well. The direct call below also
    // covers a tab that was already on.
    tabs.at(static_cast<size_t>(tab))->SetOnSilently(true);
    UpdateTab();
}

eTAB PanelLobbyInventory::SelectedTab() const {
    const auto on = std::ranges::find_if(tabs, [](const Ref<Toggle>& tab) { return tab->IsOn(); });
    // The position in `tabs` is the enum value, so the toggles must keep the order of `eTAB`. With
    // none on, the equipment tab is assumed.
    return on == tabs.end() ? eTAB::EQUIP : static_cast<eTAB>(on - tabs.begin());
}

void PanelLobbyInventory::UpdateTab() {
    AskForAccessorySlot(nullptr);
    const bool isMaterial = SelectedTab() == eTAB::MATERIAL;
    EquipSlot->SetActive(!isMaterial);
    ChipExchange->SetActive(isMaterial);
    // Reads the badges before clearing the flags of the open tab, so its badge stays lit until the
    // next tab change.
    UpdateBdged();
    UpdateInventory();
    UpdateCount();
}

void PanelLobbyInventory::UpdateInventory() {
    // Comes before the copy, which takes the items in the order the list has at that moment.
    CDBItem::Tidy(IsSortedByGrade() ? ItemFacts::ByGrade : ItemFacts::ByType);
    const eTAB tab = SelectedTab();
    std::vector<ItemPtr> listed;
    std::ranges::copy_if(CDBItem::GetItemList(), std::back_inserter(listed), [tab](const ItemPtr& item) {
        // Worn items are left out of the cells; `UpdateEquipItems` puts them in the slots instead.
        return CheckType(tab, item->Type()) && !item->IsEquip() && !item->IsRemove();
    });
    ShowItems(listed);

    bool canCompose = false;
    for (const Ref<UIIconItem>& icon : m_listItem) {
        // Has to run before the `CheckNew` loop below, which ends the items' time as new.
        icon->ShowNew(icon->ItemData()->IsNew());
        // `|=` does not short-circuit, so `ShowComposeOn` runs for every icon even once one can be
        // composed.
        canCompose |= icon->ShowComposeOn(true);
    }
    imgComposeOn->SetActive(canCompose);
    // An item is new for one refresh, whichever tab that shows.
    for (const ItemPtr& item : CDBItem::GetItemList()) item->CheckNew();
    ScrollToTop();
}

void PanelLobbyInventory::UpdateCount() {
    const eTAB tab = SelectedTab();
    // Text keys count from 1: the tab at index 0 uses `TXT_INVEN_TAB_01`.
    txtCount->SetText(Format(STR::TXT_NAMED_VALUE(), STR::To("TXT_INVEN_TAB_0", static_cast<int>(tab) + 1),
                             CDBItem::GetItemCount(tab)));
    txtTotalCount->SetText(
        Format(STR::TXT_NAMED_VALUE(), STR::TXT_TOTAL(),
               Format("{0} / {1}", CDBItem::GetItemList().size(), GameManager::ACCOUNT::INVENTORY_MAX)));
}

void PanelLobbyInventory::UpdateBdged() {
    imgEquipNew->SetActive(HasNewItems(eTAB::EQUIP));
    imgPetNew->SetActive(HasNewItems(eTAB::PET));
    imgConstumeNew->SetActive(HasNewItems(eTAB::COSTUME));
    imgMaterialNew->SetActive(HasNewItems(eTAB::MATERIAL));
    for (const eITEM_TYPE type : kItemTypes) {
        if (CheckType(SelectedTab(), type)) CDBItem::SetNewItem(type, false);
    }
}

void PanelLobbyInventory::UpdateSortButton() {
    txtSort->SetKey(IsSortedByGrade() ? "TXT_INVEN_SORT_1" : "TXT_INVEN_SORT_0");
}

void PanelLobbyInventory::UpdateEquipItems() {
    for (size_t i = 0; i < m_equipQueue.size(); ++i) {
        // Slot values start at 1, so cell 0 shows slot 1. `EventEquipAuto` applies the same shift
        // in reverse.
        const ItemPtr worn = CDBItem::GetEquipItem(static_cast<eITEM_SLOT>(i + 1));
        m_equipQueue[i]->SetActive(worn != nullptr);
        if (!worn) continue;
        m_equipQueue[i]->SetData(worn);
        m_equipQueue[i]->ShowComposeOn(true);
    }
}

void PanelLobbyInventory::UpdateItems() {
    UpdateEquipItems();
    UpdateInventory();
    UpdateCount();
}

void PanelLobbyInventory::EventItemEquip(ItemPtr item) {
    // With a null item the model is left alone, but the lists are still refreshed.
    if (item) UpdateModel(*item);
    UpdateItems();
}

void PanelLobbyInventory::EventClickSort() {
    Store::SetInt(kSortKey, IsSortedByGrade() ? 0 : 1);
    AskForAccessorySlot(nullptr);
    UpdateSortButton();
    UpdateInventory();
}

void PanelLobbyInventory::EventClickItem(Ref<UIIconItem> icon) {
    // Opening any item's popup withdraws a pending accessory question, so the slot buttons cannot
    // place an item chosen earlier.
    AskForAccessorySlot(nullptr);
    if (icon->ItemData()->Type() == eITEM_TYPE::MATERIAL) {
        UIPopupItemInfo::Params params;
        params.itemData = icon->ItemData();
        PopupManager::ActivePopup<UIPopupItemInfo>(params);
    } else {
        UIPopupEquipmentInfo::Params params;
        params.itemData = icon->ItemData();
        // The popup calls this after the present function has returned, so the lambda carries its
        // own `Ref` to the panel.
        params._EventEquipItem = [panel = Ref(this)](ItemPtr item) { panel->EventEquipItem(std::move(item)); };
        PopupManager::ActivePopup<UIPopupEquipmentInfo>(params);
    }
    GameManager::PlayButton();
}

void PanelLobbyInventory::EventEquipItem(ItemPtr item) {
    switch (item->Type()) {
        case eITEM_TYPE::WEAPON: return CDBItem::EquipItem(item, eITEM_SLOT::WEAPON);
        case eITEM_TYPE::ARMOR: return CDBItem::EquipItem(item, eITEM_SLOT::ARMOR);
        case eITEM_TYPE::PET: return CDBItem::EquipItem(item, eITEM_SLOT::PET);
        case eITEM_TYPE::COSTUME: return CDBItem::EquipItem(item, eITEM_SLOT::COSTUME);
        case eITEM_TYPE::ACCESSORY:
            // The first free accessory slot is used, `ACC_01` before `ACC_02`. Only when both are
            // taken does the item wait for the player's choice.
            if (!CDBItem::IsEquip(eITEM_SLOT::ACC_01)) return CDBItem::EquipItem(item, eITEM_SLOT::ACC_01);
            if (!CDBItem::IsEquip(eITEM_SLOT::ACC_02)) return CDBItem::EquipItem(item, eITEM_SLOT::ACC_02);
            return AskForAccessorySlot(item);
        default: return;
    }
}

void PanelLobbyInventory::AskForAccessorySlot(ItemPtr item) {
    btnEquipAcc01->SetActive(item != nullptr);
    btnEquipAcc02->SetActive(item != nullptr);
    // Moved last, because the lines above still test `item`.
    m_accessoryToPlace = std::move(item);
}

void PanelLobbyInventory::ChooseAccessorySlot(eITEM_SLOT slot) {
    // Equip first: withdrawing the question empties `m_accessoryToPlace`.
    CDBItem::EquipItem(m_accessoryToPlace, slot);
    AskForAccessorySlot(nullptr);
}

Task PanelLobbyInventory::EventEquipAuto() {
    // The choice is made at the tap, before the wait, and the same list is equipped a frame later.
    const EquipChoices dicAuto = ChooseBestEquipment();
    AskForAccessorySlot(nullptr);
    HideAutoEffects();
    // Effects still lit from an earlier tap are thus off for a frame before they are switched on
    // again.
    co_await Wait::Frame();
    if (dicAuto.empty()) {
        // Nothing better was found. The check keeps repeated taps from opening the popup while it
        // is already up.
        if (!PopupManager::IsActive<UIPopupSystem>()) PopupManager::ActivePopup<UIPopupSystem>();
        co_return;
    }
    GameManager::PlayFX("Eff_skill_headshot");
    for (const auto& [slot, item] : dicAuto) {
        CDBItem::EquipItem(item, slot);
        // Slot 1 lights the effect at index 0. `at` throws if a slot has no effect assigned.
        m_goAutoEffect.at(static_cast<size_t>(slot) - 1)->SetActive(true);
    }
    co_await Wait::Seconds(kAutoEffectSeconds);
    HideAutoEffects();
}

void PanelLobbyInventory::HideAutoEffects() {
    for (const Ref<Object>& effect : m_goAutoEffect) effect->SetActive(false);
}

void PanelLobbyInventory::SetTutorial() {
    std::vector<ItemPtr> listed;
    listed.reserve(m_listItem.size());
    for (const Ref<UIIconItem>& icon : m_listItem) listed.push_back(icon->ItemData());
    const auto weapon = std::ranges::find(listed, kTutorialWeapon, &CDBItem::TableIdx);
    if (weapon == listed.end()) return;
    // Swaps within the local copy only, so the account's order is untouched and the next
    // `UpdateInventory` undoes it. If the weapon is third, the first item takes the third cell.
    std::iter_swap(listed.begin(), weapon);
    ShowItems(listed);
}

} // namespace game

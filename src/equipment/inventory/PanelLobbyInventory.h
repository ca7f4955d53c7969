#pragma once

#include "equipment/inventory/PanelWithItems.h"

namespace engine {
class Button;
class Label;
class Toggle;
} // namespace engine

namespace game {

class ChipExchangeBlock;

/// The player's items on four tabs, under the six slots of what is worn or, on the material tab, the chip exchange.
class PanelLobbyInventory final : public PanelWithItems {
    COMPONENT(PanelLobbyInventory, PanelWithItems);

public:
    static bool CheckType(eTAB tab, eITEM_TYPE itemType) { return CDBItem::IsOnTab(itemType, tab); }

    void ShowTab(eTAB tab);
    /// Opens the item's popup.
    void EventClickItem(Ref<UIIconItem> icon) override;
    /// Puts the item on. With both accessory slots taken, the player is asked for one first.
    void EventEquipItem(ItemPtr item);
    /// Brings the weapon that the tutorial has the player equip to the first cell, at which it points.
    void SetTutorial();

protected:
    void OnStart() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnShow() override;

private:
    eTAB SelectedTab() const;
    void UpdateTab();
    void UpdateInventory();
    void UpdateCount();
    void UpdateBdged();
    void UpdateSortButton();
    void UpdateEquipItems();
    /// After a change to an item.
    void UpdateItems();

    void EventItemEquip(ItemPtr item);
    void EventClickSort();
    /// Null withdraws the question.
    void AskForAccessorySlot(ItemPtr item);
    void ChooseAccessorySlot(eITEM_SLOT slot);
    Task EventEquipAuto();
    void HideAutoEffects();

    /// In the order of `eTAB`.
    std::vector<Ref<Toggle>> tabs;
    Ref<Object> imgEquipNew, imgPetNew, imgConstumeNew, imgMaterialNew, imgComposeOn;
    Ref<Button> btnSort, btnEquipAuto, btnComposition, btnDisassemble, btnEquipAcc01, btnEquipAcc02;
    Ref<Label> txtSort, txtCount, txtTotalCount;
    Ref<Object> EquipSlot;
    Ref<ChipExchangeBlock> ChipExchange;
    /// Both in the order of `eITEM_SLOT`.
    std::vector<Ref<UIIconItem>> m_equipQueue;
    std::vector<Ref<Object>> m_goAutoEffect;

    ItemPtr m_accessoryToPlace;
};

} // namespace game

/*
 * Shows one item with the stats of its present and next level, and handles the buttons that equip,
 * unequip and enchant it. The item comes in with the params and is kept in `m_params`, which the
 * click handlers read later. Equipping goes through the caller's callback, while unequipping is
 * done here. Both close the popup, but an enchant leaves it open and redraws it, so that the next
 * level's cost is in view.
 */
#include "equipment/items/UIPopupEquipmentInfo.h"

#include "account/Account.h"
#include "account/PointOfChurn.h"
#include "account/Selection.h"
#include "account/events/CDBEvent.h"
#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/LobbyTutorial.h"
#include "app/audio/Sound.h"
#include "app/popups/PopupManager.h"
#include "app/popups/Refusals.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/items/ItemFacts.h"
#include "equipment/items/UIPopupUpgradeResult.h"
#include "online/AnalyticsManager.h"

namespace game {
namespace {

// Call it after the item is raised: the quest is told the level that was reached.
void ReportEnchant(const CDBItem& item) {
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::equip_levelUp, 1, item.TableIdx(), item.EnchantLevel());
    const std::string info = AnalyticsManager::AddString(
        {{"index", ToText(item.TableIdx())}, {"upgrade", ToText(item.Count())}, {"chLast", Selection::STAGE_PREV()}});
    AnalyticsManager::SendCustom("enchant", "enchant_info", info, true);
    CDBEvent::ProcessGrowUp(CDBEvent::kGrowUp, CDBEvent::kEnchants);
    GameManager::AddPointOfChurnAction(Format("w_{0}_{1}", item.TableIdx(), item.UniqueIndex()));
}

} // namespace

REGISTER(UIPopupEquipmentInfo, btnEquip, btnUnEquip, btnEnchant, goMaterial, imgMaterial, txtMaterial, txtPrice);

void UIPopupEquipmentInfo::OnStart() {
    SetEventOnClick(btnEquip, this, &Self::EventClickEquip);
    SetEventOnClick(btnUnEquip, this, &Self::EventClickUnEquip);
    SetEventOnClick(btnEnchant, this, &Self::EventClickEnchant);
}

void UIPopupEquipmentInfo::OnShow(const IParams* p) {
    // Read before `UpdateEnchant`, whose price depends on it.
    isTutorial = LobbyTutorial::Get().IsProceedingAt(LobbyTutorial::eSTEP::EQUIP_UPGRADE);
    // Cleared on failure, so that the buttons cannot act on the item of an earlier showing.
    if (!KeepParams(p, m_params)) m_params = {};
    if (!m_params.itemData) return;
    UpdateItem();
    UpdateEnchant();
}

void UIPopupEquipmentInfo::UpdateItem() {
    const CDBItem& item = *m_params.itemData;
    ShowCard(*item.ItemRow(), item.EnchantLevel(),
             ItemFacts::StatText(ItemFacts::AbilityRow(item), ItemFacts::AbilityRow(item, 1)));
    btnEquip->SetActive(!item.IsEquip());
    // A weapon is only ever replaced by another.
    btnUnEquip->SetActive(item.IsEquip() && item.Type() != eITEM_TYPE::WEAPON);
}

void UIPopupEquipmentInfo::UpdateEnchant() {
    const Data_ItemLevelRow* cost = EnchantCost();
    goMaterial->SetActive(cost != nullptr);
    btnEnchant->SetActive(cost != nullptr);
    // With no cost, the picture and price keep their old values, as the object that holds the
    // material is switched off above.
    if (!cost) return txtMaterial->SetText("");

    SetTexture(imgMaterial, TableManager::_DATA_ITEM().GetRow(cost->m_needItemIndex1)->m_Icon);
    txtPrice->SetText(ToText(Price(*cost)));
    const int have = CDBItem::GetItemCount(cost->m_needItemIndex1);
    const int need = cost->m_needItemValue1;
    // With 3 of 5 in hand this reads "3/5" in red. With 7 it reads "7/5" in the label's own
    // colour.
    txtMaterial->SetText(Format(have < need ? "<color=#FF5D5C>{0}/{1}</color>" : "{0}/{1}", have, need));
}

const Data_ItemLevelRow* UIPopupEquipmentInfo::EnchantCost() const {
    const Data_ItemLevelRow* row = m_params.itemData ? ItemFacts::LevelRow(*m_params.itemData) : nullptr;
    // A material count of 0 marks a level from which there is no enchant.
    if (!row || row->m_needItemValue1 == 0) return nullptr;
    // The material must be in the item table too, since `UpdateEnchant` reads its icon without a
    // further check.
    return TableManager::_DATA_ITEM().GetRow(row->m_needItemIndex1) ? row : nullptr;
}

int UIPopupEquipmentInfo::Price(const Data_ItemLevelRow& cost) const {
    return isTutorial ? 0 : cost.m_CoinPrice;
}

void UIPopupEquipmentInfo::EventClickEquip() {
    if (m_params.itemData) m_params._EventEquipItem(m_params.itemData);
    GameManager::PlayFX("Eff_btn_equipment");
    Hide();
}

void UIPopupEquipmentInfo::EventClickUnEquip() {
    if (m_params.itemData) CDBItem::UnEquipItem(m_params.itemData);
    GameManager::PlayFX("Eff_btn_equipment");
    Hide();
}

void UIPopupEquipmentInfo::EventClickEnchant() {
    const Data_ItemLevelRow* cost = EnchantCost();
    if (!cost) return;
    // The material is checked before `UseCoin`, which takes the gold, so a lack of material costs
    // nothing.
    if (CDBItem::GetItemCount(cost->m_needItemIndex1) < cost->m_needItemValue1) return ShowNotEnoughMaterial();
    const int price = Price(*cost);
    if (!GameManager::ACCOUNT::UseCoin(price)) return ShowNotEnoughCoin();
    // A free tutorial enchant is not reported as gold spent.
    if (price > 0) AnalyticsManager::SendTotalEvent("use_coin", "use_coin_enchant", price);

    if (const auto result = PopupManager::Get<UIPopupUpgradeResult>()) {
        // Filled before `Enchant` below, because the result popup adds one to the item's level
        // itself. Afterwards it would show one level too many.
        result->Set(m_params);
        result->Show();
    }
    // `cost` is still the row of the old level, which is the one to pay for.
    CDBItem::UseItemCount(cost->m_needItemIndex1, cost->m_needItemValue1);
    m_params.itemData->Enchant();
    // Both parts are redrawn, as the level, the stats, the material left and the next cost have
    // all changed.
    UpdateItem();
    UpdateEnchant();
    ReportEnchant(*m_params.itemData);
}

} // namespace game

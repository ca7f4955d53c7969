#pragma once

#include "account/CDBItem.h"
#include "equipment/items/UIPopupItemCard.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

struct Data_ItemLevelRow;

/// One piece of equipment in detail. From here it is put on, taken off and enchanted.
class UIPopupEquipmentInfo final : public UIPopupItemCard {
    COMPONENT(UIPopupEquipmentInfo, UIPopupItemCard);

public:
    struct Params : IParams {
        ItemPtr itemData;
        /// Chooses a slot and equips the item.
        Callback<ItemPtr> _EventEquipItem;
    };

    void EventClickEnchant();

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    void EventClickEquip();
    void EventClickUnEquip();
    void UpdateItem();
    void UpdateEnchant();
    /// Null if the item cannot be enchanted any further.
    const Data_ItemLevelRow* EnchantCost() const;
    int Price(const Data_ItemLevelRow& cost) const;

    Ref<Button> btnEquip, btnUnEquip, btnEnchant;
    Ref<Object> goMaterial;
    Ref<Image> imgMaterial;
    Ref<Label> txtMaterial, txtPrice;

    Params m_params;
    /// The tutorial's enchant takes no gold.
    bool isTutorial = false;
};

} // namespace game

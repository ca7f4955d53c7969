#pragma once

#include "shop/events/UIPopupDroneBatteryEventItem.h"
#include "shop/events/UIPopupEvent.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class PanelLobbyShop_Package_Item;

/// The tiers of an event in which an item is collected. Each pays once the player holds enough; none are spent.
class UIPopupCollectEvent : public UIPopupEvent {
    COMPONENT(UIPopupCollectEvent, UIPopupEvent);

protected:
    using eType = UIPopupDroneBatteryEventItem::eType;

    virtual eType Kind() const = 0;
    /// The group of Data_Event_RewardGroup that is listed.
    virtual int TierGroup(const Data_EventRow& event) const;

    void OnStart() override;
    void OnShow(const IParams*) override { UpdateUI(); }

private:
    void UpdateUI();

    std::vector<Ref<UIPopupDroneBatteryEventItem>> list;
    Ref<Label> txtDate, txtGetBatteryCount;
    // Only an event that previews what its items are traded for has these.
    Ref<PanelLobbyShop_Package_Item> exchange;
    Ref<Button> btnInfo;
    std::string infoTitleKey, infoTextKey;
};

} // namespace game

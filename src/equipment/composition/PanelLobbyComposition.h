#pragma once

#include "equipment/inventory/PanelWithItems.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Where the player picks three items to compose, or has every three of a kind composed in a row.
class PanelLobbyComposition final : public PanelWithItems {
    COMPONENT(PanelLobbyComposition, PanelWithItems);

public:
    int SelectCount() const { return static_cast<int>(m_compositionQueue.size()); }

    /// The first pick brings two more of its group. After that a tap takes one item in or out.
    void EventClickItem(Ref<UIIconItem> icon) override;
    void EventClickComposition();
    void EventClickAutoComposition();
    /// Leaves only the armour that the tutorial composes.
    void SetTutorial();

protected:
    void OnStart() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnShow() override;

private:
    void EventItemEquip(ItemPtr item);
    void AutoComposition(bool isOK);
    /// Each composition waits until the result of the one before has been closed.
    Task StartAutoComposition();
    /// Picks the next three of `listAuto`, and marks all of it.
    void PickAuto();

    /// Lists the candidates anew, with nothing picked.
    void UpdateInventory();
    void Pick(std::vector<ItemPtr> picks);
    void UpdateSelectQueue();
    void UpdateSource();
    void UpdateButton();

    Ref<Button> btnBack, btnComposition, btnAutoComposition;
    /// Show the picks.
    Ref<UIIconItem> m_icon01, m_icon02, m_icon03;

    /// The candidates, the picks (the first is the base), and what is left of an automatic run.
    std::vector<ItemPtr> list, m_compositionQueue, listAuto;
};

} // namespace game

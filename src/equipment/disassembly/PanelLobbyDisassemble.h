#pragma once

#include "account/Rewards.h"
#include "equipment/inventory/PanelWithItems.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// Turns spare weapons, armour and accessories back into gold and materials.
class PanelLobbyDisassemble final : public PanelWithItems {
    COMPONENT(PanelLobbyDisassemble, PanelWithItems);

public:
    /// Selects the item, or deselects it.
    void EventClickItem(Ref<UIIconItem> icon) override;

protected:
    void OnStart() override;
    void OnShow() override;

private:
    void UpdateInventory();
    /// The marks, the preview and the button.
    void UpdateSelection();
    void UpdateButton();
    void AskToDisassemble();
    void CBDisassemble();
    /// What the selection returns, the gold last.
    Rewards DisassembleItem() const;

    Ref<Button> btnBack, btnAutoDisassemble;
    Ref<Label> txtDisassembleResult;
    Ref<Object> previewGrid;

    std::vector<ItemPtr> _listSelected;
    std::vector<Ref<UIIconItem>> _listDisassembleIcon;
};

} // namespace game

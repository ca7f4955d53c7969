#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class PanelLobbyShop_Package_Item;
struct Data_Event_GrowupRow;

/// One goal of the growth event.
class UISlot final : public Component {
    COMPONENT(UISlot, Component);

public:
    void Set(const Data_Event_GrowupRow& goal);

    /// The `m_Number` of the goal that it shows.
    int Index = 0;
    Ref<Button> btnGetReward;

private:
    Ref<Label> txtTitle, txtProcess;
    Ref<PanelLobbyShop_Package_Item> reward;
    /// The first shows while the goal can be claimed, the second once it has been.
    Ref<Object> goComplete, goGetReward;
};

} // namespace game

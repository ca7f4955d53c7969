#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class UIShopDronTicketItem;

/// The section that sells drone tickets.
class PanelLobbyShop_Dron_Ticket final : public Component {
    COMPONENT(PanelLobbyShop_Dron_Ticket, Component);

public:
    void Show();

private:
    std::vector<Ref<UIShopDronTicketItem>> items;
    Ref<Label> txtLocTitle;
};

} // namespace game

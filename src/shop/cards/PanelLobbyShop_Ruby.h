#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class UIShopRubyItem;

/// The section of the packs of rubies.
class PanelLobbyShop_Ruby final : public Component {
    COMPONENT(PanelLobbyShop_Ruby, Component);

public:
    void Show();

private:
    std::vector<Ref<UIShopRubyItem>> items;
    Ref<Label> txtLocTitle;
};

} // namespace game

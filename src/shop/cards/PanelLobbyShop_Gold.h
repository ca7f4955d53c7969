#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class UIShopGoldItem;

/// The section that sells gold.
class PanelLobbyShop_Gold final : public Component {
    COMPONENT(PanelLobbyShop_Gold, Component);

public:
    void Show();
    /// The first; may be empty.
    Ref<UIShopGoldItem> CardWithBadge() const;

private:
    std::vector<Ref<UIShopGoldItem>> items;
    Ref<Label> txtLocTitle;
};

} // namespace game

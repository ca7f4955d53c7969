#pragma once

#include "shop/packages/PanelLobbyShop_Package_Group.h"

namespace engine {
class Toggle;
} // namespace engine

namespace game {

/// The card of the starter packages, with a tab for each while there are two.
class PanelLobbyShop_Package_Group_Starter final : public PanelLobbyShop_Package_Group {
    COMPONENT(PanelLobbyShop_Package_Group_Starter, PanelLobbyShop_Package_Group);

public:
    void Set(const PackageList& listPackage, Callback<std::string> cbBuy) override;

protected:
    void OnStart() override;

private:
    /// The heading for two packages, and that for one.
    std::vector<Ref<Object>> listGroup;
    std::vector<Ref<Toggle>> listToggle;
};

} // namespace game

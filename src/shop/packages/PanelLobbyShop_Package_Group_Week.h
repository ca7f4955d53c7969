#pragma once

#include "shop/packages/PanelLobbyShop_Package_Group.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// The card of the weekly package. Once that is bought, it counts down to its return.
class PanelLobbyShop_Package_Group_Week final : public PanelLobbyShop_Package_Group {
    COMPONENT(PanelLobbyShop_Package_Group_Week, PanelLobbyShop_Package_Group);

public:
    void Set(const PackageList& listPackage, Callback<std::string> cbBuy) override;

protected:
    void OnFrame() override;

private:
    /// Puts the package back on offer if its time has come.
    void SetTime();

    Ref<Object> goTimeBottom;
    Ref<Label> txtTimeBottom;
    Ref<Button> btnComplete;

    float fTime = 0;
};

} // namespace game

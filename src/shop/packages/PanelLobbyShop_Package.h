#pragma once

#include "shop/packages/ClassPackage.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class PanelLobbyShop_Package_Group;

/// The section of the packages: starter ones, sold once, and a weekly one, sold again from each Monday.
class PanelLobbyShop_Package final : public Component {
    COMPONENT(PanelLobbyShop_Package, Component);

public:
    void UpdateUI();
    /// Records the purchase of the package of that name.
    void CBBuy(const std::string& stStoreKey);
    /// False while it shows every package as unbought, for want of the record.
    bool KnowsPurchases() const { return m_knowsPurchases; }

    /// Forgets a purchase, and saves and uploads the record.
    static void RemovePackage(int index);

private:
    void BuildLists();
    void MarkPurchases();

    Ref<PanelLobbyShop_Package_Group> packageGroupStart, packageGroupWeek;
    /// Takes the place of both once the starter packages are gone.
    Ref<PanelLobbyShop_Package_Group> packageGroupWeekSolo;
    Ref<Label> txtTitle;

    /// The starter packages that are still on offer.
    PackageList listPackage;
    PackageList listPackageWeek;
    bool m_built = false;
    bool m_knowsPurchases = false;
};

} // namespace game

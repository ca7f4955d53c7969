#pragma once

#include "app/navigation/PanelLobby.h"

namespace engine {
class Rect;
class ScrollView;
} // namespace engine

namespace game {

class PanelLobbyShop_Avatar;
class PanelLobbyShop_Box;
class PanelLobbyShop_Dron_Ticket;
class PanelLobbyShop_Gold;
class PanelLobbyShop_Item;
class PanelLobbyShop_Package;
class PanelLobbyShop_Ruby;
class PanelLobbyShop_SpecialPackage;
class PanelLobbyShop_Summon;

/// The shop: one long page of sections, each a component of its own.
class PanelLobbyShop final : public PanelLobby {
    COMPONENT(PanelLobbyShop, PanelLobby);

public:
    /// The registered panel; empty outside the lobby.
    static Ref<PanelLobbyShop> Find();
    /// The position of the section that the next layout brings to the top.
    static int& scroll_tab();
    /// Whether the costume product of that key is on offer.
    static bool CheckAvatarProduct(const std::string& key);

    /// Refreshes every section. It works before the panel was ever shown, which the lobby's badge needs.
    void UpdateShopInfo();
    /// Puts the sections in order, and scrolls to `scroll_tab`.
    void Resize();
    void UpdatePackageTab();
    void UpdateBoxTab();

    void ScrollToTargetItem(const Rect& target);
    void ScrollToDronTicketTab() {}

    /// Whether anything free is waiting.
    bool SettingLobbyBadge();
    /// Holds the page on the box until the tutorial's free one is opened.
    void SetTutorial();

protected:
    void OnShow() override;
    void OnLocalize() override;

private:
    void UpdateSpecialPackage();
    void UpdateAvatar(PanelLobbyShop_Avatar& card);
    Task coUpdateShop();

    Ref<PanelLobbyShop_Package> tabPackage;
    Ref<PanelLobbyShop_SpecialPackage> tabSpecialPackage;
    Ref<PanelLobbyShop_Box> tabBox;
    Ref<PanelLobbyShop_Item> tabItems;
    Ref<PanelLobbyShop_Summon> tabSummon;
    Ref<PanelLobbyShop_Ruby> tabRuby;
    Ref<PanelLobbyShop_Gold> tabGold;
    Ref<PanelLobbyShop_Dron_Ticket> tabDronTicket;
    std::vector<Ref<PanelLobbyShop_Avatar>> tabAvatars;
    Ref<ScrollView> scroll;
    Ref<Rect> scrollContents;
    /// The sections, from the top.
    std::vector<Ref<Rect>> listProducts;
    OptionalRef<Rect> productInfoSet;

    Task m_coUpdateShop;
};

} // namespace game

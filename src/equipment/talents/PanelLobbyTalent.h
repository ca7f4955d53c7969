#pragma once

#include "app/navigation/PanelLobby.h"

namespace engine {
class Button;
class Label;
class Toggle;
} // namespace engine

namespace game {

class UICharEnhancePage;
class UILobbyTalentIcon;

/// Sells talent levels, each revealed by a roulette. Its second page, once open, is the character's enhancement.
class PanelLobbyTalent final : public PanelLobby {
    COMPONENT(PanelLobbyTalent, PanelLobby);

public:
    enum class ePage { TALENT, ENHANCE };

    /// The panel also opens on this page from now on.
    void SetPage(ePage page);
    /// Opens or closes the bubble of the icon at that place.
    void EventClickInfo(int n);
    void EventClickLevelUp();

protected:
    void OnWake() override;
    void OnShow() override;

private:
    void OnClickTalentMenu(bool isOn);
    void OnClickEnhanceMenu(bool isOn);
    void OnProcessEnhance() { UpdateBdged(); }
    void UpdateButton();
    void UpdateIcon();
    void UpdateBdged();
    void SetAnimating(bool animating);
    /// Only a show: the talent is raised and paid for. `selectLv` is the level it had.
    Task coUpdateLv(int selectIndex, int selectLv);

    /// The page's title, which the menu of its two pages takes the place of once there are two.
    Ref<Object> txtTitle;
    Ref<Object> goMenuRoot, goTalentMenuBadge, goEnhanceMenuBadge, goTalentPage, goEnhancePage;
    Ref<Toggle> tgTalentMenu, tgEnhanceMenu;
    Ref<Button> btnLevelUp, btnLock;
    Ref<Label> txtLevelUpCost, txtLockLv;
    /// Takes every tap, those on the lobby's bars too, while the roulette runs.
    Ref<Object> goLock;
    Ref<UICharEnhancePage> Enhance;

    /// That of talent t is at t - 1.
    std::vector<Ref<UILobbyTalentIcon>> m_AbilityIcons;
    bool isAnimating = false;
    ePage m_Page = ePage::TALENT;
};

} // namespace game

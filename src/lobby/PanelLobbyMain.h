#pragma once

#include "app/navigation/PanelLobby.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

enum class DronState;

/// The lobby's home page: the way into battle, and the buttons, badges and timers of everything on the side.
class PanelLobbyMain final : public PanelLobby {
    COMPONENT(PanelLobbyMain, PanelLobby);

public:
    /// Shows the buttons of what is open now, with their badges.
    void UpdateIcon();
    void UpdateMailCount();
    void UpdateDronIcon();

    void EventTabBattleStart();
    void EventTabBattleStart_Survival();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnShow() override;
    void OnLocalize() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    /// The buttons of events 1001 and on.
    std::array<Ref<Button>, 5> EventButtons() const;
    void WireOffers();

    Ref<Button> btnBattleStart, btnBattlePass, btnDron, btnMail, btnOption, btnAttend, btnSpecialPackage, btnWanted;
    Ref<Button> btnEvent, btnEnchantEvent, btnThanksGivingEvent, btnChristmasEvent, btnNewYearEvent;
    /// The shipped layout has none of these.
    OptionalRef<Button> btnEventDungeon, btnEventBattle, btnScenario, btnBattleStart_Survival, btnTimeBonus, btnPackage;
    Ref<Object> goMailBadge, bdgedBattlePass, bdgedDron, bdgedAttend, goDrontime, tabBattleObject;
    OptionalRef<Object> goBattleStartBdged;
    Ref<Label> txtMailCount, txtDronTime, txtWantedTime, txtLocBattle, txtChapterTitle, txtBestFloor;

    DronState dronState{};
    double remainDronTime = 0;
    int lastUpdateHour = 0, lastUpdateMinute = 0;
};

} // namespace game

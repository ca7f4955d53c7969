#include "battleui/missions/UIPopupBattleMission.h"

#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

/// A tap that was meant for the game must not close it at once.
constexpr double kDeafSeconds = 0.3;
constexpr float kShownSeconds = 3;

} // namespace

REGISTER(UIPopupBattleMission, txtStageGroup, btnClose);

void UIPopupBattleMission::OnStart() {
    SetEventOnClick(btnClose, [this] {
        if (Time::Now() - fTime > kDeafSeconds) Hide();
    });
}

void UIPopupBattleMission::Set(const BattleMissions& battleMission) {
    txtStageGroup->SetText(StageName(battleMission.front().nMissionGroupIndex));
    ShowMissions(battleMission);
    StartTask(coClose());
}

Task UIPopupBattleMission::coClose() {
    co_await Wait::Seconds(kShownSeconds);
    Hide();
}

} // namespace game

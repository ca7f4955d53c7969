#pragma once

#include "account/missions/BattleMission.h"
#include "app/popups/UIPopupBase.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// The base of the popups that list a stage's three missions, each with its star.
class UIPopupWithMissions : public UIPopupBase {
    COMPONENT(UIPopupWithMissions, UIPopupBase);

protected:
    void ShowMission(size_t slot, const std::string& text, bool isClear);
    /// Those of a run. Returns false, with every line hidden, if it has none.
    bool ShowMissions(const BattleMissions& missions);
    /// Those of a stage of the stage group being viewed, with the stars that were earned there.
    void ShowStageMissions(int missionIndex);

    /// The checkpoint as the stage map names it, by chapter and last floor, such as "2-35".
    static std::string StageName(int missionIndex);

private:
    std::vector<Ref<Label>> textMission_front;
    std::vector<Ref<Object>> listStar;
    Color colorEnable = Color::FromHex(0x1f7a35), colorDisable = Color::FromHex(0x59638a);
};

} // namespace game

#pragma once

#include "account/quests/CDBQuest.h"
#include "app/navigation/PanelLobby.h"
#include "engine/time/Date.h"

namespace engine {
class Button;
class Label;
class Rect;
class Slider;
class Toggle;
} // namespace engine

namespace game {

class UILobbyQuestItem;
class UILobbyQuestReward;

/// The daily quests with their gauge of boxes, and the achievements. Offline it shows only a notice.
class PanelLobbyQuest final : public PanelLobby {
    COMPONENT(PanelLobbyQuest, PanelLobby);

public:
    /// Shows the tab of `CDBQuest::kDaily` or `kAchievement`.
    void UpdateQuest(int nType);
    /// Refreshes the present tab, and the lobby's badges.
    void ReUpdateQuest();
    void UpdateBox();
    /// Does nothing for a box that is not earned.
    void EventClickBox(int index);
    /// Sends that many points flying to the gauge.
    void FlyPoints(int count);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnShow() override;
    /// Points that were still flying would hang in the air.
    void OnHide() override { flyingPoints->DestroyChildren(); }
    /// The count-down runs on while the panel stays open, and midnight brings in the new day's quests.
    void OnFrame() override;

private:
    Ref<UILobbyQuestItem> GetQuestListItem(Ref<Object> trScroll);
    void EventClickQuestGet(Ref<UILobbyQuestItem> item);
    void GetAll();

    Ref<Toggle> btnDayily, btnAchievement;
    Ref<Button> btnGetAll;
    Ref<Object> goDaily, goNormal, trScrollDaily, trScrollNormal, goBdge, goNetworkError, flyingPoints;
    Ref<Slider> sldProgress;
    Ref<Label> txtRemainTime, txtPoints;
    Ref<Rect> tsmExp;
    std::vector<Ref<UILobbyQuestReward>> listQuestBox;
    Template<UILobbyQuestItem> itemOrigin;

    /// Every row made so far. The hidden ones are free.
    std::vector<Ref<UILobbyQuestItem>> listQuestItem;
    /// What the rows show, in their order.
    std::vector<QuestPtr> m_listQuest;
    int m_nType = CDBQuest::kDaily;
    /// The midnight of the day whose quests are shown, and the game time since the count-down was last drawn.
    Date m_shownDay;
    float m_sinceCountDown = 0;
};

} // namespace game

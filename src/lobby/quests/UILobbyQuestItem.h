#pragma once

#include "account/quests/CDBQuest.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
} // namespace engine

namespace game {

/// One quest: its progress and reward, and a button that leads to where it is advanced, or collects it.
class UILobbyQuestItem final : public Component {
    COMPONENT(UILobbyQuestItem, Component);

public:
    void SetData(const Data_QuestRow& row);
    /// Hides the row if its quest is collected.
    void UpdateData();
    /// Hides the row, which frees it for another quest.
    void Disable() { SetActive(false); }
    const QuestPtr& Data() const { return m_Data; }

    Callback<Ref<UILobbyQuestItem>> EventClickGet;

protected:
    void OnStart() override;

private:
    void ShowReward(const Data_QuestRow& row);
    void Move();

    Ref<Label> txtName, txtIconCount, txtProgress;
    Ref<Image> spIcon;
    Ref<Slider> sldProgress;
    Ref<Object> goReady, goComplete;
    Ref<Button> btnMove, btnGet;

    QuestPtr m_Data;
};

} // namespace game

#pragma once

#include "app/navigation/PanelLobby.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class UIIconAssets;
class UIIconCharacter;

/// The choice of character. A tap only puts one on the stage; the select button makes it the player's.
class PanelLobbyCharacterInfo01 final : public PanelLobby {
    COMPONENT(PanelLobbyCharacterInfo01, PanelLobby);

public:
    void EventClickItem(Ref<UIIconCharacter> icon);

protected:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;

private:
    void EventClickSelect();
    void Preview(int character);
    void UpdateList();
    void UpdateInfo();

    Asset<UIIconAssets> iconAssets;
    Ref<Object> grid;
    Ref<Button> btnBack, btnSelect;
    Ref<Label> txtName, txtSkill, txtAtk, txtHp;

    /// The player's character, and the one on the stage.
    int m_beginCharacter = 0, m_selectCharacter = 0;
    std::vector<Ref<UIIconCharacter>> m_iconQueue;
};

} // namespace game

#pragma once

#include "app/Prelude.h"
#include "app/navigation/PANEL.h"
#include "data/TableEnums.h"
#include "engine/time/Date.h"

namespace engine {
class Button;
class Grid;
class Group;
class Toggle;
} // namespace engine

namespace game {

class SceneLobbyTutorials;
class WeaponGroupAssets;
class WeaponGroupAssets;

/// Runs the lobby scene: it brings the lobby up, puts the character on stage, and has the bars follow the shown panel.
/// SceneLobbyEntry.cpp has the way in, SceneLobbyCharacter.cpp the stage.
class SceneLobby final : public Component {
    COMPONENT(SceneLobby, Component);

public:
    /// The tabs of the bottom bar, in the order of `menuList`. The list of lobby pages in `PANEL.h` names them.
    enum Tab { kShopTab, kCharacterTab, kBattleTab, kAbilityTab, kQuestTab, kTabCount };

    /// Empty outside the lobby.
    static Ref<SceneLobby> Instance();
    /// When the lobby first opened on this device, by the uptime clock.
    static Date DateFirstStart();

    /// For after a change of panel: the camera, the bars and the badges, and then the tabs.
    void UpdateInfo(PANEL t);
    void ToggleMenu(PANEL currentPanel, PANEL prevPanel);
    void UpdateBdged();
    void UpdateMainUI();
    /// Opens the shop at one of its sections.
    void MoveShopTab(int scroll);

    void CreateCharacter();
    /// Takes the weapon away with the old model: call `UpdateWeapon` afterwards.
    void UpdateCharacter(int selectIndex);
    void UpdateWeapon();
    void UpdatePet();
    /// Shows on the stage what is worn now of that kind.
    void ShowWorn(eITEM_TYPE type);
    /// Plays a greeting.
    void EventTabMainCharacter();

    void OnFinishedUIAlpha();
    /// Whether the way in has run to its end, with all its questions and offers.
    bool HasEntered() const { return m_entered; }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void WireMenu();
    /// Listens to what the pages tell the lobby (`LobbyNotes`).
    void ListenToPages();
    void OnPanelChanged(PANEL currentPanel, PANEL prevPanel);
    void OnTabChanged(Tab tab, bool on);

    Task coEnter();
    void BuildRecords();
    Task coAskToContinue();
    Task coCheckNewChapterOpen();
    Task coUpdateCoinResult();
    Task coShowOffers();

    Task coUpdateMainCharacterAinm();
    void PlayGesture(int from, int to);

    Ref<Group> fadeCanvas;
    Ref<Object> panelObject, goBottomTop, goBottomMenu, tabBattleObject, goLobbyCamera;
    std::vector<Ref<Toggle>> menuList;
    std::vector<Ref<Object>> goMenuTextList;
    Ref<Object> bdgedShop, bdgedTalent, bdgedQuest;
    OptionalRef<Button> btnCloseQuest;
    Ref<Grid> grid;
    Ref<SceneLobbyTutorials> tutorial;
    Ref<Object> trSpawnCharacter, trSpawnPet01, trXmasTree;
    std::vector<Template<>> petAssets;
    Asset<WeaponGroupAssets> weaponGroup;

    Ref<Object> mainCharacter, mainPet01;
    std::vector<Ref<Object>> equipWeaponObjectList;
    /// The worn costume's id, or 0.
    int m_CharacterCostume = 0;
    bool m_entered = false;
};

} // namespace game

#include "lobby/SceneLobby.h"

#include "account/CDBMail.h"
#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/core/Scenes.h"
#include "engine/render/Screen.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/layout/Group.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "equipment/talents/Training.h"
#include "lobby/PanelLobbyMain.h"
#include "lobby/tutorial/SceneLobbyTutorials.h"
#include "shop/PanelLobbyShop.h"
#include "units/player/PlayerAssets.h"

namespace game {
namespace {

constexpr int kWideScreen = 1768;
constexpr Vec2 kNarrowCell{150, 150}, kWideCell{200, 150};
/// Left alone, the lobby only breathes, drifts and flutters, and a few pictures a second show that well enough.
constexpr int kRestingFrames = 10;

struct LobbySlot {
    Ref<SceneLobby> instance;
};

bool IsOneOf(PANEL panel, std::initializer_list<PANEL> panels) {
    return std::ranges::count(panels, panel) > 0;
}

} // namespace

REGISTER(SceneLobby, fadeCanvas, panelObject, goBottomTop, goBottomMenu, tabBattleObject, goLobbyCamera, menuList,
         goMenuTextList, bdgedShop, bdgedTalent, bdgedQuest, btnCloseQuest, grid, trSpawnCharacter, trSpawnPet01,
         trXmasTree, petAssets, weaponGroup, tutorial, OnFinishedUIAlpha);

Ref<SceneLobby> SceneLobby::Instance() {
    Ref<SceneLobby>& instance = State<LobbySlot>().instance;
    if (!instance) instance = FindComponent<SceneLobby>();
    return instance;
}

void SceneLobby::OnWake() {
    State<LobbySlot>().instance = this;
    CDBMail::_EventWearCostume().Add(this, [this](bool worn) {
        if (!worn) return;
        CreateCharacter();
        UpdateWeapon();
    });
    grid->SetCell(Screen::Size().x >= kWideScreen ? kWideCell : kNarrowCell);
}

void SceneLobby::OnFrame() {
    // The way in and the tutorial move things that the player watches without touching anything.
    Screen::SetRestingFrameLimit(m_entered && !tutorial->IsProceeding() ? kRestingFrames : 0);
}

void SceneLobby::OnDestroyed() {
    Screen::SetRestingFrameLimit(0);
}

void SceneLobby::OnStart() {
    StartTask(coEnter());
}

void SceneLobby::WireMenu() {
    for (const Tab tab : {kShopTab, kCharacterTab, kBattleTab, kAbilityTab, kQuestTab})
        menuList.at(tab)->onChanged.Add(this, [this, tab](bool on) { OnTabChanged(tab, on); });
    if (btnCloseQuest)
        SetEventOnClick(btnCloseQuest, [] { UIPopupMessage::ShowOK(STR::TXT_POPUP_MESSAGE_READY_YET()); });
}

void SceneLobby::OnTabChanged(Tab tab, bool on) {
    static constexpr PANEL kPanels[] = {PANEL::SHOP, PANEL::INVENTORY, PANEL::MAIN, PANEL::TALENT, PANEL::QUEST};
    if (!on) return;
    if (tab == kShopTab) return MoveShopTab(0);
    PanelManager::Instance().ChangePanel(kPanels[tab]);
}

void SceneLobby::MoveShopTab(int scroll) {
    PanelLobbyShop::scroll_tab() = scroll;
    PanelManager::Instance().ChangePanel(PANEL::SHOP);
}

void SceneLobby::ToggleMenu(PANEL currentPanel, PANEL) {
    Tab current = kBattleTab;
    if (currentPanel == PANEL::SHOP) current = kShopTab;
    if (IsOneOf(currentPanel, {PANEL::INVENTORY, PANEL::COMPOSITION, PANEL::DISASSEMBLE})) current = kCharacterTab;
    if (currentPanel == PANEL::TALENT) current = kAbilityTab;
    if (currentPanel == PANEL::QUEST) current = kQuestTab;
    menuList.at(current)->SetOnSilently(true);
    tabBattleObject->SetActive(current == kBattleTab);

    // The settings have no tab of their own, so none is named while they are shown.
    for (int tab = 0; tab < std::ssize(goMenuTextList); ++tab)
        goMenuTextList[tab]->SetActive(tab == current && currentPanel != PANEL::SETTING);
}

void SceneLobby::UpdateInfo(PANEL t) {
    using enum PANEL;
    goLobbyCamera->SetActive(IsOneOf(t, {MAIN, INVENTORY, CHARACTER_INFO01}));
    goBottomTop->SetActive(t != SETTING);
    goBottomMenu->SetActive(IsOneOf(t, {MAIN, INVENTORY, TALENT, SETTING, SHOP, QUEST}));
    UpdateBdged();
}

void SceneLobby::UpdateBdged() {
    bdgedTalent->SetActive(Training::CanAffordTalent() || Training::CanAffordEnhancement());
    const Ref<PanelLobbyShop> shop = PanelLobbyShop::Find();
    bdgedShop->SetActive(shop && shop->SettingLobbyBadge());
    bdgedQuest->SetActive(QuestManager::Instance().HasCompleteQuest());
}

void SceneLobby::UpdateMainUI() {
    const Ref<PanelLobbyMain> main = PanelManager::Instance().GetPanel<PanelLobbyMain>();
    if (!main) return;
    main->UpdateIcon();
    main->UpdateMailCount();
}

} // namespace game

/*
 * Keeps the lobby's camera, bars, tabs and badges in line with the page that is shown. Control
 * runs in a circle: a tab press asks PanelManager for a page, its onChanged event comes back to
 * OnPanelChanged, and that lays out the surroundings from kLayouts and marks the tab silently.
 * Pages reach the scene through LobbyNotes instead of calling it. The layout table is checked
 * while compiling, so a page or tab left out of it stops the build.
 */
#include "lobby/SceneLobby.h"

#include "account/CDBMail.h"
#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/navigation/LobbyNotes.h"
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

// The width from which the grid takes the wide cell: 1768 gives 200 by 150, 1767 gives 150 by 150.
constexpr int kWideScreen = 1768;
constexpr Vec2 kNarrowCell{150, 150}, kWideCell{200, 150};
/// Left alone, the lobby only breathes, drifts and flutters, and a few pictures a second show that well enough.
constexpr int kRestingFrames = 10;

struct LobbySlot {
    Ref<SceneLobby> instance;
};

using enum SceneLobby::Tab;

/// What the lobby shows around a page.
enum Shows : unsigned { kCamera = 1, kTopBar = 2, kBottomMenu = 4, kTabName = 8 };

// The defaults are what LayoutOf falls back to: battle tab, top bar and tab name, with neither
// camera nor bottom menu.
struct Layout {
    PANEL page = PANEL::TOTAL;
    SceneLobby::Tab tab = kBattleTab;
    unsigned shows = kTopBar | kTabName;
};

/// What the lobby puts around each page that has a panel of its own, in the order of the pages' ids: `tab` is the tab
/// of the bottom bar that is marked while it is shown, and a tab opens the first page listed with it. A subpage is laid
/// out as the page that shows it.
constexpr auto kLayouts = std::to_array<Layout>({
    {PANEL::MAIN, kBattleTab, kCamera | kTopBar | kBottomMenu | kTabName},
    {PANEL::WORLDMAP, kBattleTab, kTopBar | kTabName},
    {PANEL::INVENTORY, kCharacterTab, kCamera | kTopBar | kBottomMenu | kTabName},
    {PANEL::CHARACTER_INFO01, kBattleTab, kCamera | kTopBar | kTabName},
    {PANEL::COMPOSITION, kCharacterTab, kTopBar | kTabName},
    {PANEL::DISASSEMBLE, kCharacterTab, kTopBar | kTabName},
    {PANEL::TALENT, kAbilityTab, kTopBar | kBottomMenu | kTabName},
    {PANEL::SETTING, kBattleTab, kBottomMenu},
    {PANEL::SHOP, kShopTab, kTopBar | kBottomMenu | kTabName},
    {PANEL::QUEST, kQuestTab, kTopBar | kBottomMenu | kTabName},
    {PANEL::MAIL, kBattleTab, kTopBar | kTabName},
    {PANEL::CHAPTER, kBattleTab, kTopBar | kTabName},
    {PANEL::STAGE, kBattleTab, kTopBar | kTabName},
    {PANEL::BATTLEPASS, kBattleTab, kTopBar | kTabName},
    {PANEL::DRON, kBattleTab, kTopBar | kTabName},
    {PANEL::DRON_CHANGE, kBattleTab, kTopBar | kTabName},
});

// Walks the page ids and the table side by side. A subpage is skipped without using up a row,
// since ShownBy names another page for it. A missing, repeated or misplaced row fails at the
// comparison, and rows left over fail at the end.
constexpr bool EveryPageHasItsLayout() {
    size_t row = 0;
    for (size_t index = 0; index < PanelKeys().size(); ++index) {
        const auto page = static_cast<PANEL>(index);
        if (ShownBy(page) != page) continue;
        // The size is tested first, so that a table that is too short is not read past its end.
        if (row == kLayouts.size() || kLayouts[row].page != page) return false;
        ++row;
    }
    return row == kLayouts.size();
}
static_assert(EveryPageHasItsLayout(),
              "each page with a panel of its own has one layout, in the order of the pages' ids");

// A subpage is first turned into the page that shows it, so it gets the same tab and bars without
// a row of its own.
constexpr Layout LayoutOf(PANEL page) {
    const PANEL shown = ShownBy(page);
    for (const Layout& layout : kLayouts) {
        if (layout.page == shown) return layout;
    }
    return Layout{};
}

/// The page that a tab opens: the first listed with it.
constexpr PANEL PageOf(SceneLobby::Tab tab) {
    // Order matters here: kCharacterTab stands with INVENTORY, COMPOSITION and DISASSEMBLE, and
    // INVENTORY wins because it is listed first. TOTAL means that no page names the tab.
    for (const Layout& layout : kLayouts) {
        if (layout.tab == tab) return layout.page;
    }
    return PANEL::TOTAL;
}

// Keeps OnTabChanged from ever asking for PANEL::TOTAL, which PageOf gives for a tab without a
// page.
constexpr bool EveryTabOpensAPage() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (PageOf(static_cast<SceneLobby::Tab>(tab)) == PANEL::TOTAL) return false;
    }
    return true;
}
static_assert(EveryTabOpensAPage(), "a tab of the bottom bar has no page in the list of lobby pages");

} // namespace

REGISTER(SceneLobby, fadeCanvas, panelObject, goBottomTop, goBottomMenu, tabBattleObject, goLobbyCamera, menuList,
         goMenuTextList, bdgedShop, bdgedTalent, bdgedQuest, btnCloseQuest, grid, trSpawnCharacter, trSpawnPet01,
         trXmasTree, petAssets, weaponGroup, tutorial, OnFinishedUIAlpha);

Ref<SceneLobby> SceneLobby::Instance() {
    Ref<SceneLobby>& instance = State<LobbySlot>().instance;
    // OnWake fills the slot. The search serves callers that come earlier, and it can still find
    // nothing, so the result may be empty.
    if (!instance) instance = FindComponent<SceneLobby>();
    return instance;
}

void SceneLobby::OnWake() {
    State<LobbySlot>().instance = this;
    PanelManager::Instance().onChanged.Add(this, &SceneLobby::OnPanelChanged);
    ListenToPages();
    CDBMail::_EventWearCostume().Add(this, [this](bool worn) {
        // Only putting a costume on rebuilds the character here. The weapon comes after the model,
        // since it has to go on the new one.
        if (!worn) return;
        CreateCharacter();
        UpdateWeapon();
    });
    grid->SetCell(Screen::Size().x >= kWideScreen ? kWideCell : kNarrowCell);
}

// Sets the limit anew each frame: 10 once the way in is over and no tutorial is proceeding,
// otherwise 0. A tutorial that starts later thus lifts the limit by itself.
void SceneLobby::OnFrame() {
    // The way in and the tutorial move things that the player watches without touching anything.
    Screen::SetRestingFrameLimit(m_entered && !tutorial->IsProceeding() ? kRestingFrames : 0);
}

void SceneLobby::OnDestroyed() {
    // The limit belongs to the screen, not to this scene, so it would outlast the lobby if it were
    // not reset.
    Screen::SetRestingFrameLimit(0);
}

void SceneLobby::OnStart() {
    StartTask(coEnter());
}

void SceneLobby::WireMenu() {
    for (int index = 0; index < kTabCount; ++index) {
        const auto tab = static_cast<Tab>(index);
        // The list must hold a toggle for each tab, in the order of Tab; at() throws if it is too
        // short. The tab is captured by value because the loop's variable is gone when the press
        // comes.
        menuList.at(tab)->onChanged.Add(this, [this, tab](bool on) { OnTabChanged(tab, on); });
    }
    if (btnCloseQuest)
        SetEventOnClick(btnCloseQuest, [] { UIPopupMessage::ShowOK(STR::TXT_POPUP_MESSAGE_READY_YET()); });
}

void SceneLobby::OnTabChanged(Tab tab, bool on) {
    // Only the toggle that goes on picks a page; one that goes off is ignored.
    if (!on) return;
    // The shop goes through MoveShopTab so that the scroll is set back to 0. Otherwise it would
    // keep the section asked for last.
    if (tab == kShopTab) return MoveShopTab(0);
    PanelManager::Instance().ChangePanel(PageOf(tab));
}

void SceneLobby::ListenToPages() {
    LobbyNotes& notes = LobbyNotes::Get();
    notes.badgesChanged.Add(this, &SceneLobby::UpdateBdged);
    notes.characterShown.Add(this, [this](int character) {
        UpdateCharacter(character);
        UpdateWeapon();
    });
    notes.itemWorn.Add(this, &SceneLobby::ShowWorn);
    notes.eventsSeen.Add(this, [] {
        // The panel is looked up when the note arrives, and nothing happens if there is none.
        if (const Ref<PanelLobbyMain> main = PanelManager::Instance().GetPanel<PanelLobbyMain>()) main->UpdateIcon();
    });
}

void SceneLobby::MoveShopTab(int scroll) {
    // Set before the panel changes, so that the shop finds its section when it opens.
    PanelLobbyShop::scroll_tab() = scroll;
    PanelManager::Instance().ChangePanel(PANEL::SHOP);
}

void SceneLobby::OnPanelChanged(PANEL currentPanel, PANEL prevPanel) {
    UpdateInfo(currentPanel);
    ToggleMenu(currentPanel, prevPanel);
}

void SceneLobby::ToggleMenu(PANEL currentPanel, PANEL) {
    const Layout layout = LayoutOf(currentPanel);
    // Must be silent. A reported change would run OnTabChanged and open the tab's first page:
    // showing COMPOSITION marks kCharacterTab, which would at once lead away to INVENTORY.
    menuList.at(layout.tab)->SetOnSilently(true);
    tabBattleObject->SetActive(layout.tab == kBattleTab);

    // A page without a tab of its own, as the settings, names none.
    for (int tab = 0; tab < std::ssize(goMenuTextList); ++tab)
        goMenuTextList[tab]->SetActive(tab == layout.tab && (layout.shows & kTabName) != 0);
}

// Turns each part on or off by its bit, so nothing remains from the page before. The badges are
// refreshed as well, which means at every change of panel.
void SceneLobby::UpdateInfo(PANEL t) {
    const unsigned shows = LayoutOf(t).shows;
    goLobbyCamera->SetActive((shows & kCamera) != 0);
    goBottomTop->SetActive((shows & kTopBar) != 0);
    goBottomMenu->SetActive((shows & kBottomMenu) != 0);
    UpdateBdged();
}

void SceneLobby::UpdateBdged() {
    // One badge covers both kinds of purchase on the talent page.
    bdgedTalent->SetActive(Training::CanAffordTalent() || Training::CanAffordEnhancement());
    const Ref<PanelLobbyShop> shop = PanelLobbyShop::Find();
    // Without a shop panel the badge is off.
    bdgedShop->SetActive(shop && shop->SettingLobbyBadge());
    bdgedQuest->SetActive(QuestManager::Instance().HasCompleteQuest());
}

void SceneLobby::UpdateMainUI() {
    const Ref<PanelLobbyMain> main = PanelManager::Instance().GetPanel<PanelLobbyMain>();
    // Callers need not check whether the home page exists; without it, this does nothing.
    if (!main) return;
    main->UpdateIcon();
    main->UpdateMailCount();
}

} // namespace game

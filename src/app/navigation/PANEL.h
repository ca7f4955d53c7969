#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// Every page of the lobby, in the order of its id: the one place where a page's id is added. Two kinds of row:
///
/// - `PAGE(id, panel)`: a page with a `PanelLobby` of its own, of class `panel`.
/// - `SUBPAGE(id, page)`: a page of another page's panel. Changing to it shows that page; it has no class of its own,
///   and the registry keys it by a blank, " ", which no panel bears.
///
/// How the lobby lays out each page (its tab, its camera and bars) is the lobby's own, in `lobby/SceneLobby.cpp`.
#define GAME_LOBBY_PAGES(PAGE, SUBPAGE)               \
    PAGE(MAIN, PanelLobbyMain)                        \
    PAGE(WORLDMAP, PanelLobbyWorldMap)                \
    PAGE(INVENTORY, PanelLobbyInventory)              \
    PAGE(CHARACTER_INFO01, PanelLobbyCharacterInfo01) \
    PAGE(COMPOSITION, PanelLobbyComposition)          \
    PAGE(DISASSEMBLE, PanelLobbyDisassemble)          \
    PAGE(TALENT, PanelLobbyTalent)                    \
    PAGE(SETTING, PanelLobbySetting)                  \
    PAGE(SHOP, PanelLobbyShop)                        \
    PAGE(QUEST, PanelLobbyQuest)                      \
    PAGE(MAIL, PanelLobbyMail)                        \
    PAGE(CHAPTER, PanelChapter)                       \
    PAGE(STAGE, PanelStage)                           \
    PAGE(BATTLEPASS, PanelBattlePass)                 \
    PAGE(DRON, PanelDron)                             \
    PAGE(DRON_CHANGE, PanelDronChange)                \
    SUBPAGE(ENHANCE, TALENT)

namespace game {

#define GAME_PAGE_ID(id, ...) id,
/// The lobby's full-screen pages, from the list above. `TOTAL` stands for none.
enum class PANEL { GAME_LOBBY_PAGES(GAME_PAGE_ID, GAME_PAGE_ID) TOTAL };
#undef GAME_PAGE_ID

constexpr auto EnumNames(PANEL) {
#define GAME_PAGE_NAME(id, ...) #id,
    return std::to_array<std::string_view>({GAME_LOBBY_PAGES(GAME_PAGE_NAME, GAME_PAGE_NAME)});
#undef GAME_PAGE_NAME
}

/// The class of the panel that shows each page, by id, and a blank for a subpage.
constexpr auto PanelKeys() {
#define GAME_PAGE_KEY(id, panel, ...) #panel,
#define GAME_SUBPAGE_KEY(id, page) " ",
    return std::to_array<std::string_view>({GAME_LOBBY_PAGES(GAME_PAGE_KEY, GAME_SUBPAGE_KEY)});
#undef GAME_PAGE_KEY
#undef GAME_SUBPAGE_KEY
}

/// The page whose panel shows `page`: itself, but for a subpage.
constexpr PANEL ShownBy(PANEL page) {
#define GAME_PAGE_ITSELF(id, ...) PANEL::id,
#define GAME_SUBPAGE_PAGE(id, page) PANEL::page,
    constexpr auto kShownBy = std::to_array<PANEL>({GAME_LOBBY_PAGES(GAME_PAGE_ITSELF, GAME_SUBPAGE_PAGE)});
#undef GAME_PAGE_ITSELF
#undef GAME_SUBPAGE_PAGE
    const auto index = static_cast<std::size_t>(page);
    return index < kShownBy.size() ? kShownBy[index] : page;
}

namespace panel_checks {

constexpr bool KeysAreDistinct() {
    constexpr auto keys = PanelKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            if (keys[i] == keys[j] && keys[i] != " ") return false;
        }
    }
    return true;
}

constexpr bool SubpagesLeadToPages() {
    for (std::size_t i = 0; i < PanelKeys().size(); ++i) {
        const PANEL shown = ShownBy(static_cast<PANEL>(i));
        if (ShownBy(shown) != shown || PanelKeys()[static_cast<std::size_t>(shown)] == " ") return false;
    }
    return true;
}

} // namespace panel_checks

static_assert(EnumNames(PANEL()).size() == static_cast<std::size_t>(PANEL::TOTAL) &&
              PanelKeys().size() == static_cast<std::size_t>(PANEL::TOTAL));
// Content may give a page by its number as well as by its name.
static_assert(static_cast<int>(PANEL::MAIN) == 0 && static_cast<int>(PANEL::ENHANCE) == 16,
              "the pages keep their numbers: a new one goes at the end of the list");
static_assert(panel_checks::KeysAreDistinct(), "two pages are shown by the same panel class");
static_assert(panel_checks::SubpagesLeadToPages(), "a subpage must be shown by a page with a panel of its own");

} // namespace game

/*
 * Keeps the lobby's panels by class name and shows the one that belongs to the requested page. The
 * name and class lists are both ordered by PANEL, so a position in either is the id. A change
 * records the new and previous page, calls Show on the registered panels, plays the sound and then
 * raises the event.
 */
#include "app/navigation/PanelManager.h"

#include "app/audio/Sound.h"
#include "engine/content/Register.h"

namespace game {
namespace {

/// The class that each id shows.
constexpr auto kPanelKeys = PanelKeys();

// An id outside the list, such as TOTAL, gives an empty key, which ChangePanel refuses. A subpage
// gives a blank, which isn't empty and so passes.
std::string_view KeyOf(PANEL panel) {
    const auto index = static_cast<size_t>(panel);
    return index < kPanelKeys.size() ? kPanelKeys[index] : std::string_view();
}

// The position found is the id: "SHOP" among the names and "PanelLobbyShop" among the classes both
// give 8.
std::optional<PANEL> IdIn(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<PANEL>(found - names.begin()));
}

void OpenPanel(std::string_view panel) {
    PanelManager::Instance().ChangePanel(panel);
}

// Reports to the loader a name that ChangePanel would silently ignore.
void CheckPanelName(std::string_view panel, Loader& loader) {
    if (!IdIn(EnumNames(PANEL()), panel))
        loader.Fail(fmt::format("{} is not one of: {}", panel, fmt::join(EnumNames(PANEL()), ", ")));
}

} // namespace

REGISTER(PanelManager);
REGISTER_COMMAND(OpenPanel, OpenPanel, CheckPanelName);

std::optional<PANEL> PanelManager::IdOfClass(std::string_view className) {
    return IdIn(kPanelKeys, className);
}

void PanelManager::ChangePanel(PANEL ePanel, bool isFirst) {
    if (KeyOf(ePanel).empty() || (ePanel == m_currentPanel && !isFirst)) return;
    // ENHANCE becomes TALENT here, so the current panel is never a subpage.
    ePanel = ShownBy(ePanel);
    m_prevPanel = std::exchange(m_currentPanel, ePanel);

    // Goes through a copy, because a hook run by Show may add or clear panels and invalidate the
    // iteration.
    for (const auto& [key, panel] : std::vector(m_panels)) {
        if (panel) panel->RunHook("Show", [&] { panel->Show(key == KeyOf(ePanel)); });
    }
    if (!isFirst) GameManager::PlayFX("Eff_btn_bottom");
    // Comes last, so listeners find the panels already switched and both ids recorded.
    onChanged.Fire(ePanel, m_prevPanel);
}

void PanelManager::ChangePanel(std::string_view strPanel, bool isFirst) {
    if (const auto panel = IdIn(EnumNames(PANEL()), strPanel)) ChangePanel(*panel, isFirst);
}

Ref<PanelLobby> PanelManager::Find(std::string_view key) const {
    for (const auto& [registered, panel] : m_panels) {
        if (registered == key) return panel;
    }
    return {};
}

bool PanelManager::IsShow(PANEL ePanel) const {
    const Ref<PanelLobby> panel = Find(KeyOf(ePanel));
    if (!panel) Log::Error(fmt::format("PanelManager::GetPanel():Not exist Panel->{}", KeyOf(ePanel)));
    return panel && panel->IsShow();
}

void PanelManager::AddPanel(Ref<PanelLobby> lobby) {
    const std::string_view key = lobby->Type().name;
    const auto same = std::ranges::find_if(m_panels, [key](const auto& entry) { return entry.first == key; });
    if (same == m_panels.end()) {
        m_panels.emplace_back(key, lobby);
    } else {
        // A new visit's panel takes over the entry of its class, which keeps one entry per class
        // and the order of registration.
        same->second = lobby;
    }
}

void PanelManager::AddPanelRange(const std::vector<Ref<PanelLobby>>& panels) {
    for (const Ref<PanelLobby>& panel : panels) AddPanel(panel);
}

void PanelManager::ClearPanel() {
    m_panels.clear();
    // With TOTAL as the current page, the next change to any page goes through, even to the one
    // shown before.
    m_currentPanel = PANEL::TOTAL;
}

} // namespace game

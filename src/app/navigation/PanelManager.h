#pragma once

#include <utility>

#include "app/Singleton.h"
#include "app/navigation/PANEL.h"
#include "app/navigation/PanelLobby.h"

namespace game {

/// Switches the lobby between its panels. It outlives them: each visit to the lobby registers them anew.
class PanelManager final : public Singleton<PanelManager> {
    COMPONENT(PanelManager, Singleton<PanelManager>);

public:
    /// The id that shows a panel class, if any does.
    static std::optional<PANEL> IdOfClass(std::string_view className);

    /// Does nothing for the current panel, unless `isFirst`, which also leaves out the sound.
    void ChangePanel(PANEL ePanel, bool isFirst = false);
    /// By the id's name. An unknown name does nothing.
    void ChangePanel(std::string_view strPanel, bool isFirst = false);
    void ChangePanelTalent(std::string_view strPanel, int /*questTigger*/, bool isFirst = false) {
        ChangePanel(strPanel, isFirst);
    }

    /// Empty if none is registered, or its scene is gone.
    template <class T>
    Ref<T> GetPanel() const {
        return Find(T::StaticType().name).template As<T>();
    }
    bool IsShow(PANEL ePanel) const;

    /// Replaces a panel of the same class.
    void AddPanel(Ref<PanelLobby> lobby);
    void AddPanelRange(const std::vector<Ref<PanelLobby>>& panels);
    void ClearPanel();

    PANEL CurrentPanel() const { return m_currentPanel; }
    PANEL PrevPanel() const { return m_prevPanel; }
    /// The panel that the next visit opens on. Reading it sets it back to `MAIN`.
    PANEL PannelLobbyStart() { return std::exchange(m_panelLobbyStart, PANEL::MAIN); }
    void SetPannelLobbyStart(PANEL ePanel) { m_panelLobbyStart = ePanel; }

    /// Raised after every change of panel, with the id shown now and the one before. The lobby lays itself out by it.
    Event<PANEL, PANEL> onChanged;

private:
    Ref<PanelLobby> Find(std::string_view key) const;

    /// By class name, in order of registration.
    std::vector<std::pair<std::string_view, Ref<PanelLobby>>> m_panels;
    PANEL m_currentPanel = PANEL::TOTAL;
    PANEL m_prevPanel = PANEL::TOTAL;
    PANEL m_panelLobbyStart = PANEL::MAIN;
};

} // namespace game

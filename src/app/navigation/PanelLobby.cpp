/*
 * Switches a page on or off, setting its flag and activity before its hooks run.
 */
#include "app/navigation/PanelLobby.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(PanelLobby);

void PanelLobby::Show(bool isShow) {
    m_isShow = isShow;
    SetActive(isShow);
    OnLocalize();
    if (isShow) {
        OnShow();
    } else {
        OnHide();
    }
}

} // namespace game

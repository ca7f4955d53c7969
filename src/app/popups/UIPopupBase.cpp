/*
 * Fixes the order in which a popup is shown and hidden; subclasses fill in the hooks.
 */
#include "app/popups/UIPopupBase.h"

#include "app/audio/Sound.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupBase, Hide);

void UIPopupBase::Show(const IParams* p) {
    // Comes first, so that the hooks find the object activated.
    SetActive(true);
    OnLocalize();
    OnShow(p);
}

void UIPopupBase::Hide() {
    SetActive(false);
    OnHide();
    OnCloseFX();
}

void UIPopupBase::OnCloseFX() {
    GameManager::PlayButton();
}

} // namespace game

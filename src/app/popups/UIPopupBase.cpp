#include "app/popups/UIPopupBase.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupBase, Hide);

void UIPopupBase::Show(const IParams* p) {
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
    // TODO(TamAudio): GameManager::PlayButton();
}

} // namespace game

/*
 * Shows the abilities passed to the popup on a set of icon faces.
 */
#include "lobby/chapters/UIPopupNewAbility.h"

#include "app/EngineExtensions.h"
#include "common/abilities/UIAbilityFace.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupNewAbility, btnExit, iconList);

void UIPopupNewAbility::OnStart() {
    SetEventOnClick(btnExit, [this] { Hide(); });
}

void UIPopupNewAbility::OnShow(const IParams* p) {
    Params params;
    KeepParams(p, params);
    // Faces past the end of the list are hidden, and abilities past the last face are left out: 3
    // faces show the first 3 of 5.
    for (size_t i = 0; i < iconList.size(); ++i) {
        iconList[i]->SetActive(i < params.list.size());
        if (i < params.list.size()) iconList[i]->Show(*params.list[i]);
    }
}

} // namespace game

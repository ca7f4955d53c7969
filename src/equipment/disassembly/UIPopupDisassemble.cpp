/*
 * Asks for confirmation and shows how many items are concerned. `Show` stores the callback and the
 * count before it opens the popup; No only hides it.
 */
#include "equipment/disassembly/UIPopupDisassemble.h"

#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupDisassemble, btnY, btnN, txtCount);

void UIPopupDisassemble::OnStart() {
    SetEventOnClick(btnY, this, &Self::Confirm);
    SetEventOnClick(btnN, [this] { Hide(); });
}

void UIPopupDisassemble::Show(Callback<> cb, int count) {
    m_confirmed = std::move(cb);
    txtCount->SetText(ToText(count));
    Show();
}

void UIPopupDisassemble::Confirm() {
    // Runs before `Hide`, so the caller's work is done while this popup is still open.
    m_confirmed();
    GameManager::PlayFX("Eff_fusion");
    Hide();
}

} // namespace game

/*
 * Ties two toggles to the stored graphics option: turning one on saves its option, and showing the
 * popup marks the saved one.
 */
#include "lobby/settings/UIPopupGraphic.h"

#include "app/GameSetting.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Toggle.h"

namespace game {

REGISTER(UIPopupGraphic, btnHigh, btnLow);

void UIPopupGraphic::OnStart() {
    for (const auto& [toggle, option] :
         {std::pair(btnHigh, GameSetting::kHigh), std::pair(btnLow, GameSetting::kLow)}) {
        toggle->onChanged.Add([option](bool on) {
            if (on) GameSetting::Inst().SetGraphic(option);
        });
    }
}

// High is marked for every value but low. Setting it silently keeps opening from counting as a
// choice.
void UIPopupGraphic::OnShow(const IParams*) {
    (GameSetting::Inst().Graphic() == GameSetting::kLow ? btnLow : btnHigh)->SetOnSilently(true);
}

} // namespace game

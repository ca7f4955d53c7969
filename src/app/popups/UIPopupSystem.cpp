/*
 * Shows one fixed notice and starts a timer of 3.2 seconds to take it away.
 */
#include "app/popups/UIPopupSystem.h"

#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr float kShownSeconds = 3.2f;

} // namespace

REGISTER(UIPopupSystem, txt);

void UIPopupSystem::OnShow(const IParams*) {
    // `Hide` also runs `OnCloseFX`, so the notice closes with the button's click.
    CallAfter(kShownSeconds, [this] { Hide(); });
    txt->SetText(STR::TXT_EQUIP_AUTO_ALREADY_MAX());
}

} // namespace game

/*
 * Shows a picked-up item's name and icon as the last sibling, then fades it frame by frame and
 * deactivates the object. Show fills the widgets before starting coFade, which does the rest.
 */
#include "battleui/hud/PanelBattleHud_Item.h"

#include "app/EngineExtensions.h"
#include "data/TableExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/layout/Group.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr float kSeconds = 2;

} // namespace

REGISTER(PanelBattleHud_Item, canvasGroup, textItem, image);

void PanelBattleHud_Item::Show(const Data_ItemRow& row) {
    SetActive(true);
    Owner().SetAsLastSibling();
    textItem->SetText(TableExtensions::GetName(&row));
    SetTexture(image, row.m_Icon);
    StartTask(coFade());
}

Task PanelBattleHud_Item::coFade() {
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        // Alpha falls linearly, so 0.5 seconds in it is 0.75.
        canvasGroup->SetAlpha(1 - elapsed / kSeconds);
        co_await Wait::Frame();
    }
    SetActive(false);
}

} // namespace game

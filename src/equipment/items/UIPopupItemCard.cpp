/*
 * Fills the widgets that the item popups have in common. Subclasses work out the level and the
 * stat text, and pass them to `ShowCard`.
 */
#include "equipment/items/UIPopupItemCard.h"

#include "app/EngineExtensions.h"
#include "common/icons/UIIconAssets.h"
#include "data/TableExtensions.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupItemCard, iconAssets, btnClose, imgIcon, imgGrade, txtName, txtGrade, txtEnchant, txtComment);

void UIPopupItemCard::OnWake() {
    // A subclass that overrides `OnWake` must call this one, or its close button does nothing.
    SetEventOnClick(btnClose, [this] { Hide(); });
}

void UIPopupItemCard::ShowCard(const Data_ItemRow& row, int enchant, std::string_view stats) {
    SetTexture(imgIcon, row.m_Icon);
    imgGrade->SetStyle(iconAssets->GetBG(row.m_Grade));
    txtName->SetText(TableExtensions::GetName(&row));
    txtGrade->SetText(TableExtensions::GetGradeText(&row));
    txtEnchant->SetText(Format("+{0}", enchant));
    // Each stat line ends in a line break, so the last one is trimmed off.
    txtComment->SetText(std::string(Trim(stats)));
}

} // namespace game

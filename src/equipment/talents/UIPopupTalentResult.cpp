/*
 * Fills the popup from the talent and the new level in its Params: picture, name, and the value
 * before and after the purchase. If KeepParams turns the parameters down, nothing is touched.
 */
#include "equipment/talents/UIPopupTalentResult.h"

#include "app/EngineExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "data/text/ShownNumber.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/talents/Training.h"

namespace game {

REGISTER(UIPopupTalentResult, imgIcon, txtName, txtInfo, txtBefore, txtAfter);

void UIPopupTalentResult::OnShow(const IParams* p) {
    Params params;
    if (!KeepParams(p, params)) return;
    if (const Data_TalentRow* row = TableManager::_DATA_TALENT().GetRow(params.idx)) SetTexture(imgIcon, row->m_Icon);
    txtName->SetText(Format(STR::TXT_TALENT_NAME_LV(), STR::To("TXT_TALENT_NAME_", params.idx), params.lv));
    // The earlier value is read one level down. A talent just raised to level 1 asks for level 0,
    // and a level without a value shows as 0.
    txtBefore->SetText(KroString::ShownNumber(Training::TalentValue(params.idx, params.lv - 1).value_or(0)));

    const std::optional<float> value = Training::TalentValue(params.idx, params.lv);
    if (!value) return;
    txtInfo->SetText(Training::Describe(params.idx, *value));
    txtAfter->SetText(KroString::ShownNumber(*value));
}

} // namespace game

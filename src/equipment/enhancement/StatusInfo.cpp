/*
 * Fills one line of a stat list. Both setters turn stored numbers into text through `Figure` and
 * pass it to `Show`, which writes the rest of the line and decides whether it is visible. The
 * colour is set apart from this and is left as it was by later values.
 */
#include "equipment/enhancement/StatusInfo.h"

#include "app/EngineExtensions.h"
#include "data/text/STR.h"
#include "data/text/ShownNumber.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr float kHundredths = 100, kStoredPerCent = 10;

std::string Figure(CDBCharEnhance::eType type, float value) {
    if (!CDBCharEnhance::GetPercent(type)) return KroString::ShownNumber(value);
    // Ten stored units make one per cent, and the result is rounded to two decimals: 12.34 becomes
    // 123.4, rounds to 123 and is shown as 1.23.
    return KroString::ShownNumber(Math::Round(value * (kHundredths / kStoredPerCent)) / kHundredths);
}

} // namespace

REGISTER(StatusInfo, imgIcon, txtName, txtValue, txtLockState, goOpenState, goLockState);

void StatusInfo::SetValue(CDBCharEnhance::eType type, float value) {
    Show(type, Figure(type, value));
}

void StatusInfo::SetRange(CDBCharEnhance::eType type, float min, float max) {
    Show(type, Figure(type, min) + " - " + Figure(type, max));
}

void StatusInfo::SetValueColor(Color color) {
    txtValue->SetColor(color);
}

void StatusInfo::Show(CDBCharEnhance::eType type, const std::string& figures) {
    SetActive(CDBCharEnhance::IsShow(type));
    const bool isLocked = CDBCharEnhance::IsLock(type);
    goOpenState->SetActive(!isLocked);
    goLockState->SetActive(isLocked);
    txtLockState->SetText(Format(STR::TXTCHAPTERLOCKED(), CDBCharEnhance::LockCondition(type)));
    SetTexture(imgIcon, Format("Texture/Ico_Enhance/{0}", type));
    txtName->SetText(STR::To("TXT_CAHRENHANCE_ABILITY_", type));
    txtValue->SetText(figures + CDBCharEnhance::GetUnit(type));
}

} // namespace game

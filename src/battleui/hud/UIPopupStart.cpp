/*
 * Names the chapter of the current run and sets a timer, on each showing, that hides the banner
 * after kShownSeconds.
 */
#include "battleui/hud/UIPopupStart.h"

#include "battle/BattleManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr float kShownSeconds = 5;

} // namespace

REGISTER(UIPopupStart, txtChapter);

void UIPopupStart::OnShow(const IParams*) {
    txtChapter->SetText(STR::To("TXT_CHAPTER_NAME_", RunRecord::BattleData().playChapter));
    CallAfter(kShownSeconds, [this] { Hide(); });
}

} // namespace game

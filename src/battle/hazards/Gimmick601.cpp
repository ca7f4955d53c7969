/*
 * Every 15 seconds draws one water fall from the list, switches them all off with new timings and,
 * at the end of the frame, restarts the drawn one.
 */
#include "battle/hazards/Gimmick601.h"

#include "app/GlobalUtil.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(Gimmick601, listGimmick);

Task Gimmick601::coTakeTurns() {
    constexpr float kTurnSeconds = 15, kPourSeconds = 2, kUntilNextTurn = 100;
    while (true) {
        co_await GlobalUtil::WaitForSeconds(kTurnSeconds);
        // An empty list, or a first fall that is off, ends the turns for good.
        if (listGimmick.empty() || !listGimmick.front()->IsOn()) break;

        const Ref<GimmickWaterFall> chosen = listGimmick[Random::Index(listGimmick.size())];
        for (const Ref<GimmickWaterFall>& fall : listGimmick) {
            fall->SetActive(false);
            fall->fDelay = 0;
            fall->fDuration = kPourSeconds;
            // Longer than a turn, so the drawn fall pours once before the next draw.
            fall->fInterVal = kUntilNextTurn;
        }
        co_await GlobalUtil::waitEndOfFrame;
        chosen->SetActive(true);
        chosen->GimmickStartForce();
    }
}

} // namespace game

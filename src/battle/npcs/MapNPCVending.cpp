/*
 * Enters itself as the heal floor's vending machine on waking, and shows itself only if connected
 * then.
 */
#include "battle/npcs/MapNPCVending.h"

#include "app/NetworkBase.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(MapNPCVending);

void MapNPCVending::OnWake() {
    State<HealFloorNpcs>().npcVending = this;
    Show(NetworkBase::isConnect());
}

} // namespace game

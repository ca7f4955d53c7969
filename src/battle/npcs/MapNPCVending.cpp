#include "battle/npcs/MapNPCVending.h"

#include "engine/content/Register.h"
#include "online/NetworkBase.h"

namespace game {

REGISTER(MapNPCVending);

void MapNPCVending::OnWake() {
    State<HealFloorNpcs>().npcVending = this;
    Show(NetworkBase::isConnect());
}

} // namespace game

#pragma once

#include "battle/npcs/MapNPC.h"

namespace game {

/// The heal floor's vending machine. It offers an ability for an ad, and so is there only while online.
class MapNPCVending final : public MapNPC {
    COMPONENT(MapNPCVending, MapNPC);

protected:
    void OnWake() override;
    void OnFrame() override {}
};

} // namespace game

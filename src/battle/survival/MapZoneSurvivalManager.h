#pragma once

#include "app/Prelude.h"

namespace game {

class MapZoneSurvival;
struct Data_StageRow;

/// Holds survival's zone, whatever the stage calls it.
class MapZoneSurvivalManager final : public Component {
    COMPONENT(MapZoneSurvivalManager, Component);

public:
    void CreateZone(const Data_StageRow& row);
    void ActiveZone(const Data_StageRow& row);

protected:
    void OnWake() override;

private:
    /// Logs an error if there is none.
    bool HasZone(const Data_StageRow& row) const;

    Ref<MapZoneSurvival> zone;
};

} // namespace game

#pragma once

#include "app/Prelude.h"

namespace game {

/// Brings a map scene to life: it loads the battle's interface on top, has the first zone built, restores a continued
/// run and starts the zone. Its children are hidden on the way.
class MapLoader : public Component {
    COMPONENT(MapLoader, Component);

public:
    /// For a developer's switch that hides the floors.
    std::vector<Ref<Object>> listFloor;

protected:
    void OnStart() override;

    /// These two go through the scene's `MapZoneManager`. A map without one does them in its own way.
    virtual void CreateZone();
    virtual void ActiveZone();

private:
    Task coLoad();
    void FillHud();
    void RestoreRun();
};

} // namespace game

#pragma once

#include "app/Prelude.h"

namespace game {

class MapBlackGradation;
class MapZone;
struct Data_StageRow;

/// Knows the zones of a map scene, and takes the run from one to the next.
class MapZoneManager final : public Component {
    COMPONENT(MapZoneManager, Component);

public:
    /// That of the loaded map. Empty in survival and outside a run.
    static Ref<MapZoneManager> Instance();
    /// The zone being played, if there is a manager and it has one.
    static Ref<MapZone> PlayZone();

    Ref<MapZone> GetZone(std::string_view name) const;
    /// Builds the stage's floor, with its monsters hidden.
    void CreateZone(const Data_StageRow& row);
    /// Brings the player there and starts it.
    void ActiveZone(const Data_StageRow& row);
    /// Numbers the zones around the present one, and closes those before it.
    void UpdateTextNumber();
    /// Moves the run on to its next stage, in this map or another.
    void EnterWayPotal();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    bool SelectZone(const Data_StageRow& row);

    Template<> templateGateOpenEffect;
    OptionalRef<MapBlackGradation> mainGradation;

    std::vector<Ref<MapZone>> m_list;
    Ref<MapZone> playZone;
    bool m_isFirstSceneLoaded = true;
};

} // namespace game

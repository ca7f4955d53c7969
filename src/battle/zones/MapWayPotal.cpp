/*
 * Turns the player's step into the exit volume into a call to the MapZoneManager above it. MapZone
 * keeps the exit object inactive until the floor is won, so this code only checks who entered and
 * whether the run is still on.
 */
#include "app/Tags.h"
#include "battle/BattleManager.h"
#include "battle/zones/MapZoneManager.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

/// A zone's exit, on its trigger volume.
class MapWayPotal final : public Component {
    COMPONENT(MapWayPotal, Component);

protected:
    void OnTriggerEnter(Collider& other) override {
        if (!RunRecord::IsOver() && other.HasTag(Tags::Player)) GoNext();
    }

private:
    void GoNext() {
        // The manager is looked up at each entry; without one among the parents nothing happens.
        if (const auto manager = Owner().GetComponentInParent<MapZoneManager>()) manager->EnterWayPotal();
    }
};

REGISTER(MapWayPotal);

} // namespace
} // namespace game

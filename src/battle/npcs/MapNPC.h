#pragma once

#include "app/Prelude.h"
#include "engine/math/Curve.h"

namespace game {

/// Someone who comes down from the sky and goes back up. A plain one is the heal floor's drone, which is hidden until
/// it is called.
class MapNPC : public Component {
    COMPONENT(MapNPC, Component);

public:
    /// The heal floor's two, if the map has them.
    static Ref<MapNPC> NpcDron();
    static Ref<MapNPC> NpcVending();

    void Show(bool isShow);
    bool IsShow() const { return m_isShow; }
    void SetPos(Vec3 pos) { vInitPos = pos; }
    /// Hangs it from `tsm`, at that object's place.
    void SetParent(Ref<Object> tsm);

    /// Starts a descent, which shows it, or a rise, which ends by hiding it. Does nothing if that was its last move.
    void SetMove(bool Down);
    /// The same, to be awaited until it has arrived.
    Task coMove(bool Down);
    bool IsMoving() const { return isMoving; }

protected:
    /// The heal floor's two, as they woke last.
    struct HealFloorNpcs {
        Ref<MapNPC> npcDron, npcVending;
    };

    void OnWake() override;
    void OnActivated() override { fTime = 0; }
    void OnFrame() override;

    /// Puts the moving part back at the object's own place, as it was before any move.
    void ResetMotion();

private:
    /// The part that moves.
    OptionalRef<Object> tsmDron;
    /// Its scale and height while it is up.
    float fScale = 5;
    float fDistance = 230;
    /// A move's length, in fifths of a second.
    float fSense = 2;
    Curve curveDown = Curve::Linear(0, 1);
    Curve curveUp = Curve::Linear(0, 1);

    bool m_isShow = false;
    bool m_isDown = false;
    bool isMoving = false;
    float fTime = 0;
    Vec3 vInitPos;
};

} // namespace game

#pragma once

#include "app/Prelude.h"
#include "engine/physics/Collider.h"

namespace game {

class PlayerBase;

/// A part of a map that hurts whoever is in its trigger volume, until the fight is won. Its object needs a
/// `PhysicsBody` if the volume is a child's. Times are scaled seconds.
class GimmickBase : public Component {
    COMPONENT(GimmickBase, Component);

public:
    /// Switches off, for good, every hazard that was enabled since the last call.
    static void SetOffAll();
    bool IsOn() const { return isOn; }

    /// Before the first cycle.
    float fDelay = 0;
    /// Between cycles.
    float fInterVal = 0;
    /// Of a cycle's harm.
    float fDuration = 0;
    /// Holds the hazard back while set.
    bool isWait = false;

protected:
    void OnActivated() override;
    void OnTriggerEnter(Collider& other) override { GimmickEvent(other.Owner()); }
    void OnTriggerExit(Collider& other) override;

    virtual void GimmickEvent(Object& other) {}
    /// Ends whatever it is doing.
    virtual void ClearGimmick() {}
    /// The player has left the volume.
    virtual void OnHitVolumeExit() { ClearGimmick(); }

    /// The player, if that is who `other` is.
    static Ref<PlayerBase> AsPlayer(const Object& other);
    /// Deals `Damage`, shows `effect`, and keeps dealing `DotDamage` until `StopDotDamage`.
    void Soak(PlayerBase& player, const Template<Object>& effect);
    void StopDotDamage() { m_dotDamage.Stop(); }
    Task coAwaitFirstCycle();

    Ref<Collider> collider;
    Template<Object> goHitEffect;
    /// It stays in view when it is switched off.
    bool isActivateGo = false;
    bool isOn = true;

private:
    Task ePlayDotDamage();

    int Damage = 0;
    int DotDamage = 0;
    Task m_dotDamage;
};

} // namespace game

#pragma once

#include "app/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

/// Turns the events of a clip into virtual calls. On a model that is attached to a unit, it passes them on to `parent`.
class UnitAnimator : public Component {
    COMPONENT(UnitAnimator, Component);

public:
    /// The one that was set, else that of this object. May be empty.
    Ref<Animator> GetAnimator();
    void SetAnimator(Ref<Animator> animator) { m_animator = animator; }

    virtual void OnAnimatorEventAttackEnd();
    virtual void OnAnimatorEventAttackEnd(int idx);
    virtual void OnAnimationAttackStart();
    virtual void OnAnimationStartEffect();
    virtual void OnAnimationEndEffect();
    virtual void OnAnimationIdle();
    virtual void OnAnimationAttack01();
    virtual void OnAnimationAttack02();
    virtual void OnAnimationAttack03();
    virtual void OnAnimationAttack04();
    virtual void OnAnimationPlayEffect(int idx);

    Ref<UnitAnimator> parent;

protected:
    /// For an `oape` event that names an asset rather than a number.
    virtual void OnAnimationPlayAsset(const std::string& path) {}

    /// For the monsters that have effects at the start and end of an attack.
    OptionalRef<Object> tsmEffectStart, tsmEffectEnd;
    Template<> goEffectStart, goEffectEnd;

private:
    // What clips call.
    void oae() { OnAnimatorEventAttackEnd(); }
    void AnimatorEventAttackEnd(int idx) { OnAnimatorEventAttackEnd(idx); }
    void OnAttackStart() { OnAnimationAttackStart(); }
    void OnEffectStart() { OnAnimationStartEffect(); }
    void OnEffectEnd() { OnAnimationEndEffect(); }
    void oai() { OnAnimationIdle(); }
    void oaa1() { OnAnimationAttack01(); }
    void oaa2() { OnAnimationAttack02(); }
    void oaa3() { OnAnimationAttack03(); }
    void oaa4() { OnAnimationAttack04(); }
    void oape(const std::string& effect);
    void shake(float force);
    /// A key of the sound table.
    void sound(const std::string& key);

    Ref<Animator> m_animator;
};

} // namespace game

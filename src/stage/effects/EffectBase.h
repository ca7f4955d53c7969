#pragma once

#include "app/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A pooled effect. It is free for reuse once its object is inactive, which it makes it when its particles are over.
/// `EffectManager` adds one to a template that has none.
class EffectBase : public Component {
    COMPONENT(EffectBase, Component);

public:
    virtual void Play();
    /// Lets the particles die out, or with `isJust` ends it at once.
    void Stop(bool isJust);
    /// Whether it is playing.
    bool IsAlive() const { return ActiveInHierarchy(); }
    /// Its first particle system. May be empty.
    Ref<ParticleSystem> Ps();

    using Component::SetPosition;
    void SetPosition(Vec3 pos, bool isLocal);

    /// Its template's name.
    std::string uniqueName;
    /// The real time, and the place, of its last `Play`.
    double lastActiveTime = 0;
    Vec3 vPos;
    bool isFollow = false;

protected:
    virtual void LateStep();
    void OnAfterFrame() override { LateStep(); }

private:
    Ref<ParticleSystem> m_particle;
};

} // namespace game

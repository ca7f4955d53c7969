#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "units/projectiles/BaseBullet.h"

// The shots that stay where they are put, and hurt after a warning. They run their course even if their monster dies.

namespace game {

/// Shows `goAim`, then `goEffect`, and then for a moment `goCollider`.
class BulletCloneBomb final : public BaseBullet {
    COMPONENT(BulletCloneBomb, BaseBullet);

protected:
    void OnActivated() override {
        m_elapse = 0;
        for (const Ref<Object>& part : {goAim, goEffect, goCollider}) part->SetActive(false);
        StopAllTasks();
        StartTask(PlayAim());
    }
    void OnFrame() override {
        if (m_elapse >= fTime) SetActive(false);
        m_elapse += Time::Delta();
    }

private:
    static constexpr float kSecondsToBlast = 0.2f, kBlastSeconds = 0.1f;

    Task PlayAim() {
        goAim->SetActive(true);
        co_await Wait::Seconds(fAim);
        goEffect->SetActive(true);
        co_await Wait::Seconds(kSecondsToBlast);
        goCollider->SetActive(true);
        GameManager::PlayFX("fx_mon2_die_1");
        co_await Wait::Seconds(kBlastSeconds);
        goCollider->SetActive(false);
    }

    Ref<Object> goAim, goEffect, goCollider;
    /// In seconds: its life, and the part of that in which only the aim shows.
    float fTime = 0, fAim = 0.5f;
    float m_elapse = 0;
};

/// Fills its mark for `fDelay` seconds, and hurts from then to the end of its life.
class BulletEgg final : public BaseBullet {
    COMPONENT(BulletEgg, BaseBullet);

public:
    void Destroy() override {
        Super::Destroy();
        collider->SetEnabled(false);
    }

protected:
    void OnActivated() override {
        elapsed = 0;
        collider->SetEnabled(false);
        renderer->SetFloat("_Duration", 0);
    }
    void OnFrame() override {
        if (elapsed >= fDelay) collider->SetEnabled(true);
        renderer->SetFloat("_Duration", Math::InverseLerp(0, fDelay, elapsed));
        elapsed += Time::Delta();
    }

private:
    float fDelay = 0;
    Ref<Collider> collider;
    Ref<Renderer> renderer;
};

/// Hurts from 1 to 3.4 seconds. It has no end of its own: its clip must call `Destroy`.
class BulletTurtle final : public BaseBullet {
    COMPONENT(BulletTurtle, BaseBullet);

protected:
    void OnActivated() override { Rewind(); }
    void OnDeactivated() override { Rewind(); }
    void OnFrame() override {
        time += Time::Delta();
        collider->SetEnabled(time >= kFrom && time < kUntil);
    }

private:
    static constexpr float kFrom = 1, kUntil = 3.4f;

    void Rewind() {
        collider->SetEnabled(false);
        time = 0;
    }

    Ref<Collider> collider;
    float time = 0;
};

REGISTER(BulletCloneBomb, goAim, goEffect, goCollider, fTime, fAim);
REGISTER(BulletEgg, fDelay, collider, renderer);
REGISTER(BulletTurtle, collider);

} // namespace game

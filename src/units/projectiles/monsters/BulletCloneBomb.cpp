#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// Shows `goAim`, then `goEffect`, and then for a moment `goCollider`. It stays where it is put, and runs its course
/// even if its monster dies.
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

REGISTER(BulletCloneBomb, goAim, goEffect, goCollider, fTime, fAim);

} // namespace game

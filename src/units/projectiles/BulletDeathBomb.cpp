#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// The player's bomb, which bursts where it is put.
class BulletDeathBomb final : public BaseBullet {
    COMPONENT(BulletDeathBomb, BaseBullet);

protected:
    void OnSetData(const BulletParam& p) override {
        GameManager::PlayFX("Eff_skill_death_bomb");
        settingSpeed = 0;
    }
};

REGISTER(BulletDeathBomb);

} // namespace game

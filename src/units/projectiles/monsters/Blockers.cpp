#include "app/Tags.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "stage/effects/EffectManager.h"
#include "units/projectiles/BaseBullet.h"

// The shots and rocks that swallow the player's shots.

namespace game {

class BulletBlocker : public BaseBullet {
    COMPONENT(BulletBlocker, BaseBullet);

protected:
    void OnHitVolumeEnter(Collider& other) override {
        Super::OnHitVolumeEnter(other);
        const Ref<BaseBullet> shot = other.HasTag(Tags::bullet) ? other.GetComponent<BaseBullet>() : nullptr;
        if (!shot || !shot->IsPlayerSide()) return;
        shot->OnHitUnitEffect({});
        shot->Destroy();
    }
};

/// Flies like a plain shot, and hits a player who steps into it again.
class BulletAngryGhostAttack02 : public BulletBlocker {
    COMPONENT(BulletAngryGhostAttack02, BulletBlocker);

public:
    void Destroy() override {
        Super::Destroy();
        EffectManager::Play(destroyEffect, Position());
    }

protected:
    void OnHitVolumeExit(Collider& other) override {
        if (other.HasTag(Tags::Player)) m_damageList.clear();
    }

private:
    Template<> destroyEffect;
};

class BulletElephantAtk2 final : public BulletAngryGhostAttack02 {
    COMPONENT(BulletElephantAtk2, BulletAngryGhostAttack02);
};

/// A rock that rolls in from the side or, if it is tilted, falls from above. Its mark blinks twice and fades.
class BulletWormAtk04 final : public BulletBlocker {
    COMPONENT(BulletWormAtk04, BulletBlocker);

protected:
    void ReActive() override {
        constexpr float kLeastTilt = 1e-4f;
        Super::ReActive();
        const bool isTilted = std::abs(Rotation().x) > kLeastTilt;
        tsmWorm->SetLocalPosition(Vec3::Forward * (isTilted ? kFallingOffset : kRollingOffset));
        listSpriteRender.at(0)->SetActive(!isTilted);
        listSpriteRender.at(1)->SetActive(isTilted);
        color = colorIndicator;
        fValue = 1;
        nCount = 0;
        TintMarks();
    }

    void UpdateMove() override {
        Super::UpdateMove();
        if (color.a <= 0 && nCount < kBlinks) fValue = 1;
        if (color.a >= kBrightest && fValue > 0) {
            fValue = -1;
            ++nCount;
        }
        color.a = std::max(0.0f, color.a + Time::Delta() * fValue * kFadePerSecond);
        TintMarks();
    }

private:
    static constexpr float kFallingOffset = 25, kRollingOffset = 47;
    static constexpr int kBlinks = 2;
    static constexpr float kBrightest = 0.5f, kFadePerSecond = 1.7f;

    void TintMarks() const {
        for (const Ref<Renderer>& mark : listSpriteRender) mark->SetTint(color);
    }

    /// The mark of a rolling rock, and that of a falling one.
    std::vector<Ref<Renderer>> listSpriteRender;
    Ref<Object> tsmWorm;
    Color colorIndicator;

    Color color;
    /// 1 while the mark brightens, -1 while it fades.
    float fValue = 1;
    int nCount = 0;
};

REGISTER(BulletBlocker);
REGISTER(BulletAngryGhostAttack02, destroyEffect);
REGISTER(BulletElephantAtk2);
REGISTER(BulletWormAtk04, listSpriteRender, tsmWorm, colorIndicator);

} // namespace game

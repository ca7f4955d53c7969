#include "app/audio/Sound.h"
#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "units/RunRecord.h"
#include "units/monsters/MonsterBase.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// A monster that homes in on the player like a shot. It bursts on touch, and can be shot down.
class MonBullet final : public MonsterBase {
    COMPONENT(MonBullet, MonsterBase);

public:
    enum class TYPE { TYPE_0, TYPE_1, TOTAL };

    void SetType(TYPE type) { m_eType = type; }

    using MonsterBase::OnTakeDamage;
    void OnTakeDamage(BaseBullet& projectile) override;
    void OnUpdate() override;

protected:
    void OnActivated() override;
    void OnContact(const Collision& contact) override;

private:
    /// It gains its table's hit points again in this much of the run.
    static constexpr float kSecondsToDouble = 180;
    /// Left further behind, it comes back from the player's other side.
    static constexpr float kFarthest = 200;
    static constexpr float kSurvivalExp = 2;

    TYPE m_eType = TYPE::TYPE_0;
    /// The share of the remaining turn that it makes in a second.
    float fRotSpeed = 0;
    float fMoveSpeed = 0;
};

REGISTER(MonBullet);

void MonBullet::OnActivated() {
    Super::OnActivated();
    if (!mRow) return;
    fRotSpeed = Random::Range(0.1f, 1.0f);
    fMoveSpeed = MoveSpeed() * Random::Range(0.8f, 2.0f);
    const float seconds = RunRecord::BattleData().fClearTime;
    SetMaxHp(MaxHp() + Math::ToInt(seconds * static_cast<float>(mRow->m_Hp) / kSecondsToDouble));
    SetHp(MaxHp());
}

void MonBullet::OnUpdate() {
    Super::OnUpdate();
    SetType(TYPE::TYPE_1);
    SetPosition(Position() + Forward() * (fMoveSpeed * Time::Delta()));

    const Ref<Object> player = Target();
    if (!player) return;
    const Vec3 way = player->Position() - Position();
    SetRotation(Quat::Lerp(Rotation(), Quat::LookRotation(way), Time::Delta() * fRotSpeed));
    if (way.Length() <= kFarthest) return;
    SetPosition(Position() + way * 1.5f);
    Owner().LookAt(player->Position());
}

void MonBullet::OnContact(const Collision& contact) {
    if (!IsAlive() || Target() != &contact.other.Owner()) return;
    Super::OnContact(contact);
    JustKilled();
}

void MonBullet::OnTakeDamage(BaseBullet& projectile) {
    if (!IsAlive()) return;
    const bool isHeadShot = IsHeadShot(projectile);
    const int dmg = isHeadShot ? MaxHp() : projectile.AttackDamage();
    SetHp(Hp() - dmg);
    ShowDamage(dmg, isHeadShot || projectile.Param().isCritical);
    if (isHeadShot) {
        GameManager::PlayFX("Eff_skill_headshot");
        Log::Error("HeadShot");
    }

    if (Hp() > 0) {
        SetColorDamage(Color::White);
        return;
    }
    if (RunRecord::IsSurvival()) RunRecord::RunNotes::Get().expGained.Fire(kSurvivalExp);
    OnHpZero();
}

} // namespace game

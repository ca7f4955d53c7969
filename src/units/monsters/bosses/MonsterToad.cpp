#include "engine/content/Register.h"
#include "engine/render/Renderer.h"
#include "stage/CameraManger.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/MonsterShooter.h"

namespace game {

/// The shot and the effects of one skill.
struct MonsterSkillData {
    Template<BaseBullet> goAttack;
    Template<> goEffect, goEffect2, goEffect3;
    /// Where on the monster it starts.
    OptionalRef<Object> tsm;
    FIELDS(goAttack, goEffect, goEffect2, goEffect3, tsm)
};

/// The toad boss: it fires rings, leaps onto the player, and dives to come up elsewhere. In the air and under the
/// ground nothing aims at it or hits it.
class MonsterToad final : public MonsterShooter {
    COMPONENT(MonsterToad, MonsterShooter);

public:
    bool IgnoreTarget() const override { return m_ignoreTarget; }
    void InitData() override;

    /// Takes off.
    void OnAnimationAttack01() override { Withdraw(); }
    /// A dense ring, then two loose ones along the same aim.
    void OnAnimationAttack02() override;
    /// A ring that swings further to either side with each call.
    void OnAnimationAttack03() override;
    /// A strike where it stands.
    void OnAnimationAttack04() override;

protected:
    void OnDeactivated() override;

private:
    enum Skill { kRing = 1, kSwingingRing, kLeap };

    void OnAnimationDown();
    void OnAnimationUp();
    /// Lands.
    void OnAnimationJump();
    /// Leaves a mark. The oldest of too many bursts.
    void OnAnimationJumpEnd();

    void Withdraw();
    /// It can be aimed at again at once, and is solid again after `seconds`.
    void Return(float seconds);
    void ActiveCollider();
    std::optional<Vec3> AimAtPlayer() const;
    void ShootRing(Skill skill, Vec3 aim, int count, float firstAngle);

    /// By `Skill`; the first is unused.
    std::vector<MonsterSkillData> listSkill;

    int attack02Count = 0;
    int nAttaco03Count = 0, nDir = -1;
    /// The aims that the two rings keep.
    Vec3 vDirection = Vec3::Forward, v3Direction = Vec3::Forward;
    /// Its shadow's colour, kept while it is under the ground.
    std::optional<Color> m_color;
    bool m_ignoreTarget = false;
    /// Oldest first.
    std::deque<Ref<EffectBase>> m_listEffect;
};

REGISTER(MonsterToad, listSkill, OnAnimationDown, OnAnimationUp, OnAnimationJump, OnAnimationJumpEnd);

namespace {

constexpr int kRingSteps = 3, kDenseShots = 36, kLooseShots = 18;
constexpr int kSwings = 8, kSwingShots = 16;
constexpr float kSwingStart = -180 + 12.5f, kSwingDegrees = 6.25f;
constexpr float kHighestShot = 7;
constexpr float kSurfaceSeconds = 0.1f, kLandingSeconds = 0.7f;
constexpr size_t kMostMarks = 6;

} // namespace

void MonsterToad::InitData() {
    Super::InitData();
    m_ignoreTarget = false;
}

void MonsterToad::OnAnimationAttack02() {
    const int step = attack02Count;
    attack02Count = (step + 1) % kRingSteps;
    if (step == 0) vDirection = AimAtPlayer().value_or(vDirection);
    const int count = step == 0 ? kDenseShots : kLooseShots;
    // Only the second ring has a shot right along the aim.
    ShootRing(kRing, vDirection, count, step == 1 ? 0 : -180 / static_cast<float>(count));
}

void MonsterToad::OnAnimationAttack03() {
    nAttaco03Count %= kSwings;
    nDir = -nDir;
    if (nAttaco03Count == 0) v3Direction = AimAtPlayer().value_or(v3Direction);
    const float swing = static_cast<float>(nAttaco03Count++ * nDir) * kSwingDegrees;
    ShootRing(kSwingingRing, v3Direction, kSwingShots, kSwingStart + swing);
}

std::optional<Vec3> MonsterToad::AimAtPlayer() const {
    const Vec3 way = Target() ? (Target()->Position() - listSkill.at(kRing).tsm->Position()).WithY(0) : Vec3::Zero;
    return way == Vec3::Zero ? std::nullopt : std::optional(way.Normalized());
}

void MonsterToad::ShootRing(Skill skill, Vec3 aim, int count, float firstAngle) {
    const MonsterSkillData& data = listSkill.at(skill);
    const Ref<Object> mouth = listSkill.at(kRing).tsm;
    EffectManager::Play(data.goEffect, mouth, false, true);
    const Vec3 from = data.tsm->Position().WithY(Math::Clamp(data.tsm->Position().y, 0.0f, kHighestShot));
    for (int i = 0; i < count; ++i) {
        const float angle = firstAngle + 360 * static_cast<float>(i) / static_cast<float>(count);
        Shoot(data.goAttack, from, mouth->Rotation(), ShotParam(Turned(aim, angle), attackDamage));
    }
}

void MonsterToad::OnAnimationAttack04() {
    Shoot(listSkill.at(kLeap).goAttack, Position(), {}, ShotParam(Forward(), attackDamage));
}

void MonsterToad::Withdraw() {
    m_ignoreTarget = true;
    SetCollider(false);
}

void MonsterToad::Return(float seconds) {
    FacePlayer();
    m_ignoreTarget = false;
    CallAfter(seconds, [this] { ActiveCollider(); });
}

void MonsterToad::ActiveCollider() {
    // It may have died, or left again, since.
    if (IsTargetable()) SetCollider(true);
}

void MonsterToad::OnAnimationDown() {
    Withdraw();
    if (!m_color && !renderers.empty()) m_color = renderers.front()->GetColor("_ShadowColor");
    SetRenderersColor("_ShadowColor", Color::Clear);
    EffectManager::Play(listSkill.at(kLeap).goEffect3, Position());
}

void MonsterToad::OnAnimationUp() {
    Return(kSurfaceSeconds);
    if (m_color) SetRenderersColor("_ShadowColor", *m_color);
    EffectManager::Play(listSkill.at(kLeap).goEffect3, Position());
}

void MonsterToad::OnAnimationJump() {
    CameraManger::Shake(1);
    Return(kLandingSeconds);
    EffectManager::Play(listSkill.at(kLeap).goEffect, Position());
}

void MonsterToad::OnAnimationJumpEnd() {
    const Ref<EffectBase> mark = EffectManager::Play(listSkill.at(kLeap).goEffect2, Position());
    if (!mark) return;
    std::erase(m_listEffect, nullptr);
    m_listEffect.push_back(mark);
    if (m_listEffect.size() <= kMostMarks) return;
    EffectManager::Play(listSkill.at(kLeap).goEffect3, m_listEffect.front()->Position());
    m_listEffect.front()->Stop(true);
    m_listEffect.pop_front();
}

void MonsterToad::OnDeactivated() {
    Super::OnDeactivated();
    for (const Ref<EffectBase>& mark : std::exchange(m_listEffect, {})) {
        if (mark) mark->Owner().Destroy();
    }
}

} // namespace game

/*
 * Runs a boss that cannot be targeted or touched while it moves, and whose third attack takes two
 * calls: InitBullet() grows a lob in its hands and OnAnimationAttack03() lets it go. `bullet03`
 * links the two and is set only while a lob waits; throwing and dropping both empty it by an
 * exchange, so neither handles a lob twice. The trail effect changes parents with each dash, and
 * its `target` tells whether a dash holds it.
 */
#include "units/monsters/bosses/MonsterAngryGhost.h"

#include "engine/content/Register.h"
#include "stage/FollowPosition.h"

namespace game {
namespace {

constexpr float kReappearSeconds = 1, kTrailSeconds = 2.5f;

} // namespace

REGISTER(MonsterAngryGhost, templateAttack02, templateAttack03, effectBottom, indicator, startVec, timeSpeed, tempVec);

void MonsterAngryGhost::InitData() {
    Super::InitData();
    m_ignoreTarget = false;
}

void MonsterAngryGhost::OnMoveBegin() {
    // A move can begin within a second of the last one's end. The old task would then show the
    // boss in the middle of the new move.
    m_reappearing.Stop();
    SetHidden(true);
    Super::OnMoveBegin();
}

void MonsterAngryGhost::OnMoveExit() {
    Super::OnMoveExit();
    m_reappearing = StartTask(coReappear());
}

Task MonsterAngryGhost::coReappear() {
    co_await Wait::Seconds(kReappearSeconds);
    if (IsAlive()) SetHidden(false);
}

void MonsterAngryGhost::SetHidden(bool hidden) {
    m_ignoreTarget = hidden;
    SetCollider(!hidden);
}

void MonsterAngryGhost::OnAnimationAttack02() {
    const Object& mouth = *ShotPointOf(templateAttack02);
    const Vec3 facing = Forward() + tempVec;
    Shoot(templateAttack02, mouth.Position(), mouth.Rotation(), ShotParam(facing, attackDamage2));
    SetRotation(Quat::LookRotation(facing));
    Super::OnAnimationAttack02();
}

void MonsterAngryGhost::InitBullet() {
    DropBullet03();
    const Object& hands = *ShotPointOf(templateAttack03);
    bullet03 = BaseBullet::Get(templateAttack03, hands.Position(), hands.Rotation());
    if (!bullet03) return;
    bullet03->SetEnabled(false);
    // Its last growth may have been cut short.
    bullet03->Heavy(false);
    StartTask(ScaleUp(&bullet03->Owner()));
}

// The lob's scale on entry is taken as the full one, so InitBullet() has to restore it before this
// starts. With a `timeSpeed` of 1.5 the growth takes about two thirds of a second. The task has
// its own reference, so it goes on growing a lob that was thrown early.
Task MonsterAngryGhost::ScaleUp(Ref<Object> lob) {
    const Vec3 fullScale = lob->LocalScale();
    for (float share = 0; share < 1 && lob;) {
        share += Time::Delta() * timeSpeed;
        lob->SetLocalScale(Vec3::Lerp(startVec, fullScale, share));
        co_await Wait::Frame();
    }
}

void MonsterAngryGhost::OnAnimationAttack03() {
    if (!bullet03 || !Target()) return DropBullet03();
    const Ref<BaseBullet> lob = std::exchange(bullet03, {});
    lob->SetEnabled(true);
    lob->SetData(ShotParam(Target()->Position(), attackDamage3));
    Super::OnAnimationAttack03();
}

void MonsterAngryGhost::DropBullet03() {
    const Ref<BaseBullet> lob = std::exchange(bullet03, {});
    if (!lob) return;
    // Inactive first, so that it does not start to run when it is enabled again.
    lob->SetActive(false);
    lob->SetEnabled(true);
}

void MonsterAngryGhost::BeginTrail() {
    effectBottom->SetActive(false);
    effectBottom->Owner().SetParent(&Owner());
    effectBottom->target = Ref(&Owner());
    effectBottom->SetPosition(Position());
    effectBottom->SetRotation(Rotation());
    effectBottom->SetActive(true);
}

void MonsterAngryGhost::EndTrail() {
    effectBottom->Owner().SetParent(Owner().Parent());
    effectBottom->target = {};
    CallAfter(kTrailSeconds, [this] { DisableTail(); });
}

void MonsterAngryGhost::DisableTail() {
    // A new dash may have taken it up.
    if (effectBottom && !effectBottom->target) effectBottom->SetActive(false);
}

void MonsterAngryGhost::OnDeath() {
    Super::OnDeath();
    indicator->SetActive(false);
    DropBullet03();
}

void MonsterAngryGhost::OnDeactivated() {
    Super::OnDeactivated();
    DropBullet03();
    if (effectBottom) effectBottom->SetActive(false);
}

void MonsterAngryGhost::OnDestroyed() {
    // After a dash the trail hangs from the boss's parent, so it would not go with the boss.
    if (effectBottom) effectBottom->Owner().Destroy();
}

} // namespace game

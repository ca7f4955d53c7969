// The nodes of a pet's behaviour tree.

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/nodes/AgentAction.h"
#include "engine/nav/AgentController.h"
#include "engine/nav/NavAgent.h"
#include "units/Targeting.h"
#include "units/pets/PetBase.h"
#include "units/player/PlayerBase.h"

namespace game {
namespace {

bool RollBelow(int perMille) {
    return Random::Range(0, 1000) < perMille;
}

/// Within `distance` on each axis.
Vec3 PointAround(Vec3 middle, float distance) {
    constexpr float kWinding = 360;
    const float x = std::sin(kWinding * Random::Value());
    const float z = std::sin(kWinding * Random::Value());
    return middle + Vec3{x, 0, z} * distance;
}

} // namespace

/// A pet's whole mind: it looks for a monster, fires, and now and then follows the player or strolls. It never ends.
class PetFSM final : public AgentAction {
    REFLECT(PetFSM, AgentAction);

protected:
    void OnStart() override;
    void OnExecute() override;

private:
    enum class STATE { LOOK, ATTACK, FOLLOW, POWL };

    /// Per mille: it stays although the player is far, and after an attack it looks again rather than strolls.
    static constexpr int kStayChance = 750, kLookAgainChance = 700;
    static constexpr float kFollowSeconds = 2, kTurnSpeed = 3000, kFadeSeconds = 0.02f;

    void CheckDistance();
    void SetState(STATE state);
    void Attack();

    /// How far the player may be before the pet thinks of following, and how near it then goes.
    Value<float> Distance, StoppingDistance;
    STATE m_state = STATE::LOOK;
    Ref<PetBase> pet;
    Ref<UnitBase> m_target;
    float ellpaseTime = 0;
};

/// Fires once at the nearest monster, and fails without one.
class PetActionAttack final : public AgentAction {
    REFLECT(PetActionAttack, AgentAction);

protected:
    void OnStart() override;
    void OnExecute() override;

private:
    Ref<PetBase> pet;
    Ref<UnitBase> m_target;
    float waitElapsed = 0;
};

/// Now and then takes a few steps near the player.
class PetActionProwl final : public AgentAction {
    REFLECT(PetActionProwl, AgentAction);

protected:
    void OnStart() override;
    void OnExecute() override;

private:
    static constexpr int kSkipChance = 701;
    static constexpr float kLongestSeconds = 0.5f;

    Value<Ref<Object>> Player;
    Value<float> Distance, StoppingDistance;
    Vec3 randomPosition;
    float waitElapsed = 0;
};

/// Picks a point near the player.
class PetActionAroundPosition final : public TreeAction {
    REFLECT(PetActionAroundPosition, TreeAction);

protected:
    void OnStart() override {
        if (Player.Get()) Position.Set(PointAround(Player.Get()->Position(), Distance.Get()));
        Finish();
    }

private:
    Value<Ref<Object>> Player;
    Value<float> Distance;
    Output<Vec3> Position;
};

REGISTER(PetFSM, Distance, StoppingDistance);
REGISTER(PetActionAttack);
REGISTER(PetActionProwl, Player, Distance, StoppingDistance);
REGISTER(PetActionAroundPosition, Player, Distance, Position);

void PetFSM::OnStart() {
    pet = GetComponent<PetBase>();
    if (pet && Controller()) CheckDistance();
}

void PetFSM::OnExecute() {
    if (!pet || !pet->IsCreate() || !Controller() || !Controller()->Agent().IsOnMesh()) return;
    ellpaseTime += Time::Delta();
    const bool hasWaited = ellpaseTime >= pet->AttackPause();
    switch (m_state) {
        case STATE::LOOK: SetState(hasWaited ? STATE::LOOK : m_target ? STATE::ATTACK : STATE::FOLLOW); break;
        case STATE::ATTACK:
            if (m_target && !(hasWaited && pet->isEndAttack)) break;
            if (m_target) GetParameters().Set("Target", Ref<Object>(&m_target->Owner()));
            CheckDistance();
            break;
        case STATE::FOLLOW:
            if (Controller()->IsDone() || ellpaseTime >= kFollowSeconds) SetState(STATE::LOOK);
            break;
        case STATE::POWL:
            if (hasWaited || Controller()->IsDone()) SetState(STATE::LOOK);
            break;
    }
}

void PetFSM::CheckDistance() {
    const Ref<PlayerBase> player = PlayerBase::Main();
    const bool isFar = player && Vec3::Distance(player->Position(), Owner().Position()) > Distance.Get();
    SetState(isFar && !RollBelow(kStayChance) ? STATE::FOLLOW : STATE::LOOK);
}

void PetFSM::SetState(STATE state) {
    if (state == STATE::LOOK && m_state == STATE::ATTACK && !RollBelow(kLookAgainChance)) state = STATE::POWL;
    m_state = state;
    ellpaseTime = 0;
    const Ref<PlayerBase> player = PlayerBase::Main();
    switch (state) {
        case STATE::LOOK:
            m_target = NearestTarget(Owner().Position());
            if (m_target) Controller()->LookAt(&m_target->Owner(), kTurnSpeed);
            break;
        case STATE::ATTACK: Attack(); break;
        case STATE::FOLLOW:
            if (player) Controller()->Follow(&player->Owner(), _Speed.Get(), StoppingDistance.Get());
            break;
        case STATE::POWL:
            if (player) Controller()->Follow(PointAround(player->Position(), Distance.Get()), _Speed.Get());
            break;
    }
}

void PetFSM::Attack() {
    Owner().LookAt(m_target->Position().WithY(Owner().Position().y));
    pet->GetAnimator()->CrossFade("attack01", kFadeSeconds);
    pet->isEndAttack = false;
}

void PetActionAttack::OnStart() {
    pet = GetComponent<PetBase>();
    waitElapsed = 0;
    m_target = pet && pet->IsCreate() ? NearestTarget(Owner().Position()) : nullptr;
    if (!m_target) return;
    Owner().LookAt(m_target->Position().WithY(Owner().Position().y));
    pet->GetAnimator()->SetTrigger("attack01");
    pet->isEndAttack = false;
}

void PetActionAttack::OnExecute() {
    if (!m_target) {
        Finish(false);
        return;
    }
    waitElapsed += Time::Delta();
    // Shortened as the whole-mind node's is, or the pet's attack-speed ability would do nothing for most pets.
    if (waitElapsed < pet->AttackPause() || !pet->isEndAttack) return;
    GetParameters().Set("Target", Ref<Object>(&m_target->Owner()));
    Finish();
}

void PetActionProwl::OnStart() {
    waitElapsed = 0;
    if (Player.Get()) randomPosition = PointAround(Player.Get()->Position(), Distance.Get());
    if (!Player.Get() || !Controller() || RollBelow(kSkipChance)) Finish();
}

void PetActionProwl::OnExecute() {
    waitElapsed += Time::Delta();
    if (waitElapsed >= kLongestSeconds) Finish();
    if (!Controller()->Agent().IsOnMesh()) return;
    Controller()->Follow(randomPosition, _Speed.Get(), StoppingDistance.Get());
    if (Controller()->IsDone()) Finish();
}

} // namespace game

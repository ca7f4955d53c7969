// A monster's set-up, readying, movement and colours.

#include "units/monsters/MonsterBase.h"

#include "app/audio/Sound.h"
#include "data/TableManager.h"
#include "data/rows/BattleRows.h"
#include "data/rows/StageRows.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/StateMachine.h"
#include "engine/nav/AgentController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "stage/ShadowController.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/Arena.h"
#include "units/monsters/MonsterDebuff.h"
#include "units/player/PlayerBase.h"

namespace game {
namespace {

constexpr float kSecondsBetweenSteps = 0.3f;
constexpr Color kShadow{0, 0, 0, 0.68f};
const Data_Wave_MonRow kNoWave;

struct Monsters {
    std::vector<Ref<MonsterBase>> monsterList;
};

// Adds a share of the value to itself: 100 with a factor of 0.5 gives 100 + 50 = 150, and a factor
// of 0 leaves 100. The saturating sum keeps a large factor from wrapping health or damage round to
// a negative number.
int Scaled(int value, float fow) {
    return Math::SaturatingAdd(value, Math::RoundToInt(static_cast<float>(value) * fow));
}

} // namespace

REGISTER(MonsterEffectAssets, death, death_diss, move, giveDamage, oapeLists);
REGISTER(MonsterBase, effectAssets, dissolveWaitTime, dissolveExitTime);

const std::vector<Ref<MonsterBase>>& MonsterBase::MonsterList() {
    return State<Monsters>().monsterList;
}

Ref<Object> MonsterBase::Target() {
    const Ref<PlayerBase> player = PlayerBase::Main();
    return player ? &player->Owner() : nullptr;
}

void MonsterBase::OnActivated() {
    // Taken at each activation, so a reused monster gets a new number. With the blank arena it is
    // 0.
    zoneUnitIndex = Arena::Get().TakeUnitIndex();
    State<Monsters>().monsterList.emplace_back(this);
}

void MonsterBase::OnDeactivated() {
    std::erase(State<Monsters>().monsterList, this);
    // A monster can be deactivated in the middle of a walk, when `OnMoveExit` has not yet stopped
    // its effect.
    if (moveEffect) std::exchange(moveEffect, {})->Stop(true);
}

void MonsterBase::InitData() {
    SetDissolve(0);
    SetRenderersColor("_ShadowColor", kShadow);
    SetColor(Color::Black);
    ShowShadow(true);
    isColorChanging = isColorDeath = false;
    // With `isReady` false the monster does not count as alive, whatever health its last life
    // left, until `coTriggerReady` sets it again.
    isRespawn = isOriginal = isReady = m_readied = false;
    // A wave's row would release and reward a reused one, say a snake's child, as its last life's wave.
    mWaveRow = nullptr;
    MoveStatus = MOVE_STATUS::Stop;
    weightRegist = 0;
    m_isActive = true;
}

void MonsterBase::SetData(const Data_Wave_MonRow& row, float atkFow, float hpFow) {
    // Stored before the call, since `SetRows` puts the blank row in place of a missing one.
    mWaveRow = &row;
    SetData(row.m_MonsterIndex, atkFow, hpFow);
}

void MonsterBase::SetData(const Data_MonsterRow* monRow, const Data_Mon_ResourceRow* resourceRow) {
    if (SetRows(monRow, resourceRow)) SetStats(0, 0);
}

void MonsterBase::SetData(const std::string& tableKey, float atkFow, float hpFow) {
    if (SetRows(tableKey)) SetStats(atkFow, hpFow);
}

// The rows still decide type, speed and sounds; health and all four attack values come from the
// arguments, unscaled.
void MonsterBase::SetDataForce(const std::string& tableKey, int hp, int atk) {
    if (!SetRows(tableKey)) return;
    attackDamage = attackDamage2 = attackDamage3 = attackDamage4 = atk;
    m_hp = m_maxHp = hp;
}

MonsterBase::Rows MonsterBase::FindRows(const std::string& monsterIndex) {
    Rows rows{TableManager::_DATA_MONSTER().GetRow(monsterIndex)};
    if (!rows.monster) {
        Log::Warning("monster table not found : " + monsterIndex);
        return rows;
    }
    rows.resource = TableManager::_DATA_MON_RESOURCE().GetRow(rows.monster->m_Resource);
    // A missing resource row is no reason to give up here: `SetRows` accepts it, and `PlaySound`
    // then stays silent.
    if (!rows.resource) Log::Warning("monster resource table not found : " + monsterIndex);
    return rows;
}

bool MonsterBase::SetRows(const std::string& tableKey) {
    const Rows rows = FindRows(tableKey);
    return SetRows(rows.monster, rows.resource);
}

// False means that the object is being destroyed. Callers must then stop, because `SetStats` reads
// `mRow` without a check.
bool MonsterBase::SetRows(const Data_MonsterRow* monRow, const Data_Mon_ResourceRow* resourceRow) {
    mRow = monRow;
    mResRow = resourceRow;
    if (!mWaveRow) mWaveRow = &kNoWave;
    if (!mRow) {
        Owner().Destroy();
        return false;
    }
    EnableSeeThrough(true);
    // Needs the row stored above. It also overwrites a slowed speed that an earlier life may have
    // left in the graph.
    ChangeMoveSpeed(MoveSpeed());
    return true;
}

void MonsterBase::SetStats(float atkFow, float hpFow) {
    attackDamage = Scaled(mRow->m_Atk, atkFow);
    attackDamage2 = Scaled(mRow->m_Atk2, atkFow);
    attackDamage3 = Scaled(mRow->m_Atk3, atkFow);
    attackDamage4 = Scaled(mRow->m_Atk4, atkFow);
    // Not through SetHp: what a reused monster had left is no damage of the player's.
    m_hp = m_maxHp = Scaled(mRow->m_Hp, hpFow);
}

void MonsterBase::SetTsmInfo(Vec3 pos, Quat rot) {
    SetPosition(pos);
    SetRotation(rot);
}

void MonsterBase::Ready() {
    m_readied = true;
    if (Agent()) Agent()->SetEnabled(true);
    SetCollider(true);
    if (Fsm() && Fsm()->FindState("ready")) Fsm()->ForceState("ready");
    // An inactive monster is marked as readied, but the task that brings it to life is not
    // started.
    if (!ActiveInHierarchy()) return;
    // Ends a delayed `Ready` that is still counting, which would otherwise send the trigger and
    // call `OnReady` a second time.
    StopAllTasks();
    StartTask(coTriggerReady(std::nullopt));
}

void MonsterBase::Ready(float delay) {
    // Set before the delay runs, so `IsInPlay` is already true while `IsAlive` is still false.
    m_readied = true;
    StartTask(coTriggerReady(delay));
}

Task MonsterBase::coTriggerReady(std::optional<float> delay) {
    if (delay) co_await Wait::Seconds(*delay);
    // Waited for even without a delay, so a monster just set up cannot be aimed at in the frame
    // that readies it.
    co_await Wait::EndOfFrame();
    isReady = true;
    // The monster is already alive here and can be hit while its graph is still starting. The
    // trigger waits until the graph plays, and `OnReady` comes after it; without a graph,
    // `OnReady` follows at once.
    if (Fsm()) {
        while (!IsRunning() || !Fsm()->IsPlaying()) co_await Wait::Frame();
        Fsm()->SendTrigger("Ready");
    }
    OnReady();
}

bool MonsterBase::IsBoss() const {
    // The row's type decides, not the `isBoss` field of the base. Before `SetData` the answer is
    // no.
    return mRow && mRow->m_Type == eMONSTR_TYPE::BOSS;
}

bool MonsterBase::IsElite() const {
    return mRow && mRow->m_Type == eMONSTR_TYPE::ELITE;
}

float MonsterBase::MoveSpeed() const {
    return mRow ? mRow->m_MoveSpd : 0;
}

void MonsterBase::ChangeMoveSpeed(float f) {
    // `Container` dereferences the parameters unchecked, so a monster without a behaviour tree is
    // passed over.
    if (BTree()) SetConMoveSpeed(f);
}

void MonsterBase::OnUpdate() {
    UpdateMoveStatus();
    UpdateWeightRegist();
}

void MonsterBase::UpdateMoveStatus() {
    const Ref<AgentController> controller = AgentControl();
    if (!controller) return;
    // This goes by the status of the frame before: `OnMove` first runs in the frame after a walk
    // begins, and once more in the frame where it ends, just before `OnMoveExit`.
    if (MoveStatus == MOVE_STATUS::Moving) OnMove();

    const bool isMoving = controller->IsMoving();
    // No change since the last frame, so the begin and exit calls come once for each change and
    // not in every frame.
    if (isMoving == (MoveStatus == MOVE_STATUS::Moving)) return;
    if (isMoving)
        OnMoveBegin();
    else
        OnMoveExit();
    MoveStatus = isMoving ? MOVE_STATUS::Moving : MOVE_STATUS::Stop;
    if (const Ref<Animator> animator = GetAnimator()) animator->SetBool("isMove", isMoving);
}

void MonsterBase::OnMoveBegin() {
    if (!effectAssets) return;
    // Named by class to skip overrides: the old effect should stop without a derived monster
    // reacting as if it had halted. Two begins in a row would otherwise overwrite `moveEffect` and
    // leave the first effect with nobody to stop it.
    MonsterBase::OnMoveExit();
    moveEffect = PlayEffect(effectAssets->move);
}

void MonsterBase::OnMove() {
    m_moveFxElapsed += Time::Delta();
    if (m_moveFxElapsed < kSecondsBetweenSteps) return;
    // Starts again from zero and drops the excess. With frames of 0.125 seconds the sound comes at
    // every third one, at 0.375 seconds.
    m_moveFxElapsed = 0;
    PlaySound(&Data_Mon_ResourceRow::m_FX_Mov);
}

void MonsterBase::OnMoveExit() {
    m_moveFxElapsed = 0;
    // Forgotten, since the pool may give it to another monster.
    if (moveEffect) std::exchange(moveEffect, {})->Stop(false);
}

void MonsterBase::OnAnimationAttack01() {
    PlaySound(&Data_Mon_ResourceRow::m_FX_Atk1);
    Super::OnAnimationAttack01();
}

void MonsterBase::OnAnimationAttack02() {
    PlaySound(&Data_Mon_ResourceRow::m_FX_Atk2);
    Super::OnAnimationAttack02();
}

void MonsterBase::OnAnimationAttack03() {
    PlaySound(&Data_Mon_ResourceRow::m_FX_Atk3);
    Super::OnAnimationAttack03();
}

void MonsterBase::OnAnimationPlayEffect(int idx) {
    if (effectAssets) {
        for (const MonsterEffectAssets::EffectDataAni& effect : effectAssets->oapeLists) {
            // The loop goes on after a match, so several entries with the same number play
            // together.
            if (effect.animationEventId == idx) PlayEffect(effect);
        }
    }
    Super::OnAnimationPlayEffect(idx);
}

Ref<EffectBase> MonsterBase::PlayEffect(const MonsterEffectAssets::EffectData& effect) {
    // An empty or unknown name places the effect at the monster's own object.
    const Ref<Object> named = GetTransformByName(effect.parent);
    return EffectManager::Play(effect.prefab, named ? named : &Owner(), effect.isFollow);
}

void MonsterBase::PlaySound(std::string Data_Mon_ResourceRow::* column) const {
    // The caller picks the sound by a pointer to the row's column. A missing row or an empty
    // column plays nothing.
    if (mResRow && !(mResRow->*column).empty()) GameManager::PlayFX(mResRow->*column);
}

void MonsterBase::SetCollider(bool on) {
    for (const Ref<Collider>& collider : Colliders()) {
        if (collider) collider->SetEnabled(on);
    }
}

void MonsterBase::SetColor(Color cr) {
    SetRenderersColor("_VertexColor", cr);
}

void MonsterBase::EnableSeeThrough(bool on) {
    for (const Ref<Renderer>& renderer : renderers) {
        // Changes the alpha alone and keeps the renderer's own red, green and blue.
        if (renderer) renderer->SetColor("_Color", renderer->GetColor("_Color").WithAlpha(on ? 1 : 0));
    }
}

void MonsterBase::SetRenderersColor(std::string_view name, Color value) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetColor(name, value);
    }
}

void MonsterBase::SetDissolve(float value) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetFloat("_DissolveValue", value);
    }
}

void MonsterBase::ShowShadow(bool shown) {
    const Ref<ShadowController> holder = GetComponent<ShadowController>();
    // A monster without the controller, or whose controller has no shadow object, is left as it
    // is.
    if (holder && holder->Shadow) holder->Shadow->SetActive(shown);
}

Ref<MonsterDebuff> MonsterBase::Debuff() {
    if (!m_debuff) m_debuff = GetComponent<MonsterDebuff>();
    return m_debuff;
}

Ref<AgentController> MonsterBase::AgentControl() {
    if (!m_agentControl) m_agentControl = GetComponent<AgentController>();
    return m_agentControl;
}

const std::vector<Ref<Collider>>& MonsterBase::Colliders() {
    // Kept after the first search that finds any, so colliders added later are not switched by
    // `SetCollider`. A monster that has none is searched again at each call.
    if (m_colliders.empty()) m_colliders = Owner().GetComponentsInChildren<Collider>(Search::All);
    return m_colliders;
}

} // namespace game

// The player's set-up, stats and health.

#include "units/player/PlayerBase.h"

#include "account/CDBBattle.h"
#include "account/CDBCharEnhance.h"
#include "account/CDBItem.h"
#include "account/GameManager.h"
#include "account/Talent.h"
#include "app/GameSetting.h"
#include "app/audio/Sound.h"
#include "data/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Register.h"
#include "engine/graph/StateMachine.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Renderer.h"
#include "stage/MainPlayer.h"
#include "units/RunRecord.h"
#include "units/UnitEvents.h"
#include "units/player/PlayerAssets.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

// The renderers from this index on are switched off below high graphics.
constexpr size_t kRenderersAtLowGraphics = 2;
constexpr float kReviveSafeSeconds = 3;

// Kept outside the player objects, so health carries over when one takes another's place.
struct Players {
    std::vector<Ref<PlayerBase>> allPlayers;
    int m_playerHp = 0;
    /// A player of this run has started.
    bool isFirst = false;
};

} // namespace

REGISTER(PlayerBase, weaponGroup, aniCtrl_Unarmed, aniCtrl_Unarmed2, abilityEffectAssets, templateLevelUpEffect,
         templateDeathBomb, tempData, goLight, goTutorial, goWeaponDistance, mWeaponDistance, mWeaponDistanceLine,
         rangeAlpha, rangeLineAlpha, hurtColor);

// The one activated longest ago of those still active; null when there is none.
Ref<PlayerBase> PlayerBase::Main() {
    const auto& players = State<Players>().allPlayers;
    return players.empty() ? nullptr : players.front();
}

// The next player to start then gets full health. The stored health stays as it is until that
// start.
void PlayerBase::ClearData() {
    State<Players>().isFirst = false;
}

// The order matters: BuildBody finds the costume that UpdateWeapon picks the animations by, and
// gathers the renderers that the graphics setting then switches.
void PlayerBase::OnWake() {
    // Talents are numbered from 1. GetTalentValue reads this table, so it has to be filled first.
    for (int talent = 1; talent <= GameManager::TALENT::kCount; ++talent) {
        hashTalent[static_cast<eTALENT_TYPE>(talent)] = GameManager::TALENT::GetLevel(talent);
    }
    BuildBody();
    UpdateWeapon();

    const bool isHigh = GameSetting::Inst().Graphic() == GameSetting::kHigh;
    for (size_t i = kRenderersAtLowGraphics; i < renderers.size(); ++i) renderers[i]->SetActive(isHigh);
    if (goLight) goLight->SetActive(isHigh);
    UpdateAbilityEffectAll();
}

void PlayerBase::BuildBody() {
    const auto& characters = TableManager::_DATA_CHARACTER();
    const auto* character = characters.GetRow(GameManager::SelectCharacter());
    // An unknown character falls back to the first row of the table; a worn costume then replaces
    // its body.
    std::string resource = (character ? *character : *characters.begin()).m_Resource;
    if (const ItemPtr costume = CDBItem::GetEquipItem(eITEM_SLOT::COSTUME)) {
        resource = costume->ItemRow()->m_Resource;
        m_CharacterCostume = costume->TableIdx();
    }
    const auto shown = AttachModel(Template<>(resource + "_ingame"))->GetComponentsInChildren<Renderer>();
    renderers.insert(renderers.end(), shown.begin(), shown.end());
}

void PlayerBase::UpdateEquipItem() {
    UpdateWeapon();
}

void PlayerBase::UpdateWeapon() {
    if (const ItemPtr item = CDBItem::GetEquipItem(eITEM_SLOT::WEAPON)) Arm(*item);
    // Even empty-handed, the body moves by the battle's clips: it may fall, get up and cheer.
    const bool isFloating = m_CharacterCostume == WeaponAssets::kFloatingCostume;
    if (m_WeaponAssets) {
        GetAnimator()->SetController(isFloating ? m_WeaponAssets->aniCtrl_Ingame2 : m_WeaponAssets->aniCtrl_Ingame);
    } else {
        GetAnimator()->SetController(isFloating ? aniCtrl_Unarmed2 : aniCtrl_Unarmed);
    }
    goWeaponDistance->SetActive(Wields(eWEAPON_TYPE::SHOT_GUN));
}

// The old models and muzzles go before the new weapon is looked up, so an item without a record
// leaves the player unarmed.
void PlayerBase::Arm(const CDBItem& item) {
    for (const Ref<Object>& model : m_weaponModels) model->Destroy();
    m_weaponModels.clear();
    m_shotPoints.clear();
    m_WeaponAssets = weaponGroup->Of(*item.ItemRow());
    if (!m_WeaponAssets) return;

    m_weaponModels = m_WeaponAssets->Attach(Owner());
    for (size_t i = 0; i < m_weaponModels.size(); ++i) {
        const Ref<Object> muzzle = m_weaponModels[i]->Find(m_WeaponAssets->modelDataList[i].shot_point);
        // A model without a muzzle adds nothing, so these can be fewer than the models, and their
        // indices need not match.
        if (muzzle) m_shotPoints.push_back(muzzle);
    }
}

void PlayerBase::OnActivated() {
    State<Players>().allPlayers.emplace_back(this);
    EnterMainPlayer(&Owner());
}

void PlayerBase::OnDeactivated() {
    // Leaving the list here makes Main() pass on to the next active player.
    std::erase(State<Players>().allPlayers, this);
    LeaveMainPlayer(&Owner());
}

void PlayerBase::OnStart() {
    isOperation = true;
    // Before SetHp, because MaxHp() is built on dataChar.
    dataChar.Init(GameManager::SelectCharacter());
    SetReload();
    // The exchange gives the old flag: false for the first start of a run, which fills health, and
    // true later, when the stored health is kept.
    if (!std::exchange(State<Players>().isFirst, true)) SetHp(MaxHp());
    isReady = true;
    ClearTargetingList();
}

void PlayerBase::OnUpdate() {
    const float dt = Time::Delta();
    m_attackElapsed -= dt;
    if (isBulletReload && IsAttackReady()) SetReload();
    if (m_hitElapsed > 0) m_hitElapsed -= dt;
    for (auto it = m_listCondition.begin(); it != m_listCondition.end();) {
        it = it->UpdateTime(dt) ? it + 1 : m_listCondition.erase(it);
    }

    UpdateInvincibility();
    if (RunRecord::IsSurvival()) UpdateSurvivalInvincibility();
    ShowInvincibility();
}

int PlayerBase::MaxHp() const {
    return dataChar.maxHp + AbilityManager::Stat().hp;
}

int PlayerBase::AttackDamage() const {
    return std::max(1, dataChar.atkPower + AbilityManager::Stat().atk);
}

float PlayerBase::CriticalChance() const {
    return dataChar.cri_c + AbilityManager::Stat().cri_c;
}

float PlayerBase::CriticalPower() const {
    return dataChar.cri_p + AbilityManager::Stat().cri_p;
}

float PlayerBase::Dodge() const {
    return dataChar.dodge + AbilityManager::Stat().evasion;
}

// Within a burst the short delay between bullets applies, otherwise the reload time less the
// bonus: 2 seconds with a bonus of 30 make 1.4, and from 100 on the delay is zero.
float PlayerBase::AttackDelay() const {
    if (dataChar.bulletCount >= 1 && bulletCount != 0) return dataChar.bulletCountDelay;
    const float bonus = AbilityManager::Stat().reload + CDBCharEnhance::GetValue(CDBCharEnhance::eType::RELOAD);
    return dataChar.reload * Math::Clamp01(1 - bonus / 100);
}

float PlayerBase::GetTalentValue(eTALENT_TYPE type) const {
    // Level 0 means not learned and gives 0, as does a missing row.
    const int level = hashTalent.at(type);
    const auto* row = level >= 1 ? CDBChar::GetRow(type, level) : nullptr;
    return row ? row->m_Value : 0;
}

int PlayerBase::Hp() const {
    return State<Players>().m_playerHp;
}

// The run's totals take the whole change, before the floor at zero: from 30 to -20 counts 50 as
// damage, and 0 is stored.
void PlayerBase::SetHp(int value) {
    if (RunRecord::BattleState() == eBATTLE_STATE::BATTLE) {
        CDBBattle& run = RunRecord::BattleData();
        // Taken as floats, since the difference of two ints could overflow.
        const float change = static_cast<float>(value) - static_cast<float>(Hp());
        (change > 0 ? run.fTotalHeal : run.fTotalDamaged) += std::abs(change);
    }
    State<Players>().m_playerHp = std::max(0, value);
}

void PlayerBase::Heal(int value) {
    // Only a revive brings the fallen back: it also gets them up again.
    if (value <= 0 || !IsAlive()) return;
    // Tells the amount asked for, also at full health: 50 at 80 of 100 reports 50 and adds 20.
    UnitEvents::Get().playerHealed.Fire(Position(), value);
    if (Hp() != MaxHp()) SetHp(std::min(Math::SaturatingAdd(Hp(), value), MaxHp()));
}

// Rounded up: a quarter of 101 heals 26.
void PlayerBase::Recovery(float fraction) {
    Heal(Math::CeilToInt(static_cast<float>(MaxHp()) * fraction));
}

void PlayerBase::OnLevelUp() {
    Heal(dataChar.lv_recovery);
}

void PlayerBase::OnRevive() {
    // Set directly, because Heal turns away the fallen.
    SetHp(MaxHp());
    m_invincibilityRemain = kReviveSafeSeconds;
    isInvincibility = true;
    GetAnimator()->SetTrigger("Revive");
    Fsm()->SendTrigger("Revive");
    Agent()->SetEnabled(true);
    GameManager::PlayFX("Eff_skill_resurrection");
}

void PlayerBase::LearnAbility(eABILITY_TYPE type, const Data_SkillAbilityRow& row, int level) {
    if (type == eABILITY_TYPE::HP_UP_S || type == eABILITY_TYPE::HP_UP_L) {
        // m_Rvalue is a percentage of the character's own health, without abilities: 50 and 10
        // percent of 600 heal 110. Heal caps the result at MaxHp().
        Heal(row.m_Avalue + Math::CeilToInt(row.m_Rvalue * static_cast<float>(dataChar.maxHp) * 0.01f));
    }
    UpdateAbilityEffect(type);
}

} // namespace game

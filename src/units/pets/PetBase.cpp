/*
 * Builds the pet from the worn item and turns its animations into shots. CreatePet finds the model
 * and the stat row, and without either the object deactivates itself. The behaviour nodes start an
 * attack by playing a clip and lowering isEndAttack. OnAnimationAttack01 or OnAnimationAttack02
 * then fires and raises the flag, and the nodes wait for that and for AttackPause before going on.
 */
#include "units/pets/PetBase.h"

#include "account/CDBItem.h"
#include "app/audio/Sound.h"
#include "data/TableExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/Parameters.h"
#include "engine/nav/AgentController.h"
#include "units/Targeting.h"
#include "units/player/PlayerAssets.h"
#include "units/player/abilities/AbilityManager.h"
#include "units/projectiles/BaseBullet.h"

namespace game {
namespace {

constexpr float kPercent = 0.01f;
constexpr float kSoundSpeed = 3;

} // namespace

REGISTER(PetBase, modelList, m_agentCtrl);

void PetBase::OnStart() {
    isCreate = CreatePet();
    if (!isCreate) SetActive(false);
}

bool PetBase::CreatePet() {
    const ItemPtr item = CDBItem::GetEquipItem(eITEM_TYPE::PET);
    if (!item) return false;
    const Template<> model = modelList->Find(item->ItemRow()->m_Resource + "_ingame");
    if (!model) return false;
    const int group = item->ItemRow()->m_linkAbility;
    // The item names a group of rows, and its enchant level picks the one within it.
    dataRow = TableExtensions::GetRow(TableManager::_DATA_ITEMABILITY(), group, item->EnchantLevel());
    if (!dataRow) {
        Log::Info(fmt::format("pet data not found : {}", group));
        return false;
    }

    m_petData = AttachModel(model)->GetComponent<PetData>();
    Container().Set("mind", m_petData->mind);
    return true;
}

void PetBase::OnUpdate() {
    GetAnimator()->SetBool("isMove", m_agentCtrl->IsMoving());
    GetAnimator()->SetFloat("turn", m_agentCtrl->TurnRate());
}

// A damage of 100 with 20 percent on top is 120, and a dmgFow of 1.5 makes it 180; fractions round
// up.
int PetBase::AttackDamage() const {
    const auto damage = static_cast<float>(dataRow->m_damage);
    return Math::CeilToInt((dataRow->m_damagePercent * damage * kPercent + damage) * AbilityManager::Stat().pet.dmgFow);
}

float PetBase::CriticalChance() const {
    return dataRow->m_cri + AbilityManager::Stat().pet.cri_c;
}

float PetBase::CriticalPower() const {
    return static_cast<float>(dataRow->m_criDamage) + AbilityManager::Stat().pet.cri_p;
}

float PetBase::AttackSpeed() const {
    return dataRow->m_petAttSpeed;
}

// Two seconds and an atkSpeed of 25 give 1.5 seconds.
float PetBase::AttackPause() const {
    return AttackSpeed() * (1 - AbilityManager::Stat().pet.atkSpeed * kPercent);
}

void PetBase::Warp(Vec3 position) {
    m_agentCtrl->Warp(position);
}

Ref<BaseBullet> PetBase::CreateBullet(const Template<>& prefab, float dmgFow) {
    const Ref<BaseBullet> bullet = BaseBullet::Get(prefab, m_petData->tsmAtk->Position(), Rotation());
    if (!bullet) return {};
    BaseBullet::BulletParam shot{.owner = this,
                                 .dmg = Math::CeilToInt(static_cast<float>(AttackDamage()) * dmgFow),
                                 .dir = Forward(),
                                 .knockPower = static_cast<float>(dataRow->m_knockBack),
                                 .isCritical = RollPercent(CriticalChance())};
    // Added on top of the scaled damage: 50 with a critical power of 60 becomes 80.
    if (shot.isCritical) shot.dmg += Math::CeilToInt(CriticalPower() * static_cast<float>(shot.dmg) * kPercent);
    bullet->SetData(shot);
    return bullet;
}

void PetBase::OnAnimationAttack01() {
    CreateBullet(m_petData->templateAttack01, 1);
    GameManager::PlayFX(m_petData->strSound, kSoundSpeed);
    // Raised even if no bullet came of it, or the node that waits for the shot would stay in its
    // attack while the target lasts.
    isEndAttack = true;
}

void PetBase::OnAnimationAttack02() {
    CreateBullet(m_petData->templateAttack02, 1);
    isEndAttack = true;
}

} // namespace game

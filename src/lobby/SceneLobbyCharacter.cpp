/*
 * Builds the player's model, weapon and pet in the lobby from what is equipped, and plays gestures
 * on the model. UpdateCharacter must run before UpdateWeapon, since the weapon is attached to the
 * model and also picks its animator controller. Taps and the idle task both end in PlayGesture.
 */
#include "lobby/SceneLobby.h"

#include "account/CDBItem.h"
#include "account/GameManager.h"
#include "data/TableManager.h"
#include "engine/animation/Animator.h"
#include "units/player/PlayerAssets.h"

namespace game {
namespace {

constexpr int kLeastIdleSeconds = 8, kMostIdleSeconds = 14;
/// The animator's gestures. The first is only for passing the time.
constexpr int kFirstGesture = 1, kFirstGreeting = 2, kLastGesture = 4;

void Discard(Ref<Object> object) {
    if (object) object->DestroyImmediate();
}

} // namespace

void SceneLobby::CreateCharacter() {
    UpdateCharacter(GameManager::SelectCharacter());
}

// An equipped costume replaces the selected character's own model. With neither, the old model is
// still removed and none takes its place, so UpdateWeapon and PlayGesture check mainCharacter
// first.
void SceneLobby::UpdateCharacter(int selectIndex) {
    Discard(mainCharacter);
    const ItemPtr costume = CDBItem::GetEquipItem(eITEM_TYPE::COSTUME);
    const Data_CharacterRow* character = TableManager::_DATA_CHARACTER().GetRow(selectIndex);
    m_CharacterCostume = costume ? costume->TableIdx() : 0;
    if (!costume && !character) return;
    trSpawnCharacter->SetLocalRotation({});
    mainCharacter =
        Template<>(costume ? costume->ItemRow()->m_Resource : character->m_Resource).Instantiate(trSpawnCharacter);
}

void SceneLobby::UpdateWeapon() {
    const ItemPtr item = CDBItem::GetEquipItem(eITEM_TYPE::WEAPON);
    const WeaponAssets* weapon = item && mainCharacter ? weaponGroup->Of(*item->ItemRow()) : nullptr;
    if (!weapon) return;
    std::ranges::for_each(equipWeaponObjectList, Discard);
    equipWeaponObjectList = weapon->Attach(*mainCharacter);
    const bool floats = m_CharacterCostume == WeaponAssets::kFloatingCostume;
    mainCharacter->GetComponent<Animator>()->SetController(floats ? weapon->aniCtrl_Lobby2 : weapon->aniCtrl_Lobby);
}

void SceneLobby::UpdatePet() {
    Discard(mainPet01);
    const ItemPtr item = CDBItem::GetEquipItem(eITEM_TYPE::PET);
    if (!item) return;
    // The old pet is already gone here, so a resource name that matches no template in petAssets
    // leaves the place empty.
    const auto pet = std::ranges::find(petAssets, item->ItemRow()->m_Resource, &Template<>::Name);
    if (pet != petAssets.end()) mainPet01 = pet->Instantiate(trSpawnPet01);
}

void SceneLobby::ShowWorn(eITEM_TYPE type) {
    if (type == eITEM_TYPE::COSTUME) UpdateCharacter(GameManager::SelectCharacter());
    // A costume change builds a new model, which needs its weapon and controller again.
    if (type == eITEM_TYPE::COSTUME || type == eITEM_TYPE::WEAPON) UpdateWeapon();
    if (type == eITEM_TYPE::PET) UpdatePet();
}

void SceneLobby::EventTabMainCharacter() {
    PlayGesture(kFirstGreeting, kLastGesture);
}

Task SceneLobby::coUpdateMainCharacterAinm() {
    while (true) {
        co_await Wait::Seconds(static_cast<float>(Random::Range(kLeastIdleSeconds, kMostIdleSeconds + 1)));
        PlayGesture(kFirstGesture, kLastGesture);
    }
}

void SceneLobby::PlayGesture(int from, int to) {
    if (!mainCharacter) return;
    const Ref<Animator> animator = mainCharacter->GetComponent<Animator>();
    // The number is set before the trigger, so the animator has it when the gesture starts. Range
    // leaves out its upper bound, hence the + 1: a tap passes 2 and 4 and gets 2, 3 or 4.
    animator->SetInteger("num", Random::Range(from, to + 1));
    animator->SetTrigger("play");
}

} // namespace game

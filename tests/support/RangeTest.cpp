/*
 * Prepares a small fight whose results can be worked out by hand. The constructor writes the
 * tables and a plain shot's template, `Enter` puts items on, loads the scene and finds the player,
 * and the rest add monsters, shots, abilities and stick input. `Shoot` and `ShootAtPlayer` read
 * `m_player`, so `Enter` has to come first.
 */
#include "support/RangeTest.h"

#include "account/CDBItem.h"
#include "app/GameEdit.h"
#include "battle/BattleState.h"
#include "engine/core/Scenes.h"
#include "engine/graph/Graph.h"
#include "engine/input/Input.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {

RangeTest::RangeTest() {
    WriteTable("Data_Character",
               "UniqueIndex,Resource,MaxHp,DefaultAtk,Cri_c,Cri_p,dodge,def_near,def_collision,ImmuneTime",
               {"1,Prefabs/Hero/Pip,1000,100,-1,200,-1,5,10,0.5"});
    WriteTable("Data_ItemAbility", "index,group,reload,BulletSpd,bulletCount,bulletCountDelay,damage,cri,petAttSpeed",
               {"1,10102,0.5,130,0,0,0,0,0", "2,10103,2,130,2,0.3,0,0,0", "3,10104,0.5,130,0,0,0,0,0",
                "4,40101,0,0,0,0,30,-1,1"});
    std::vector<std::string> levels{"1,12,1,30,0", "2,20,1,2,50",  "3,201,1,0,1",  "4,202,1,0,2", "5,304,1,1,1",
                                    "6,304,2,0,0", "7,308,1,0,70", "8,401,1,0,40", "9,5,1,100,0"};
    WriteTable("Data_SkillAbility", "UniqueIndex,Group,Lv,Avalue,Rvalue", levels);
    WriteResource("PlainShot.xml", R"(
        <Template layer="MonsterShot">
          <BaseBullet settingSpeed="60"/>
          <PhysicsBody/>
          <Object tag="bullet"><SphereCollider trigger="true" radius="1.5"/></Object>
        </Template>)");
}

void RangeTest::Enter(const std::vector<int>& worn, bool fires) {
    for (const int id : worn) {
        // An id other than `kPet` goes to the weapon slot, so a test of another pet must equip
        // that one itself before it enters.
        CDBItem::EquipItem(CDBItem::MakeNewItem(id, 1, 0), id == kPet ? eITEM_SLOT::PET : eITEM_SLOT::WEAPON);
    }
    GameEdit::Get().isStopAttack = !fires;
    Scenes::Load("Range");
    RunFrames(3);
    m_player = PlayerBase::Main();
    BattleState::SetState(eBATTLE_STATE::BATTLE);
}

void RangeTest::Learn(eABILITY_TYPE type, int levels) {
    for (int i = 0; i < levels; ++i) AbilityManager::Lvup(type);
}

Ref<MonsterBase> RangeTest::Dummy(float x, float z, int hp, const std::string& key) {
    const Ref<MonsterBase> monster = MonsterBase::Create(key, {x, 0, z});
    monster->SetData(key, 0, 0);
    monster->SetActive(true);
    monster->Ready();
    // The graphs are stopped after `Ready`; a test that wants the monster to act has to enable
    // them again.
    for (const Ref<Graph>& graph : monster->Owner().GetComponents<Graph>()) graph->SetEnabled(false);
    monster->isReady = true;
    // `Taken` subtracts from `kTough`, so it is right just for a dummy made with that health.
    monster->SetHp(hp);
    return monster;
}

Ref<BaseBullet> RangeTest::Shoot(Vec3 direction) {
    return m_player->CreateBullet({0, 5, 0}, {}, direction, 1);
}

Ref<BaseBullet> RangeTest::ShootAtPlayer(Ref<MonsterBase> shooter, int damage) {
    const Ref<BaseBullet> shot = BaseBullet::Get(Template<>("PlainShot"), shooter->Position().WithY(5));
    // The way is taken between the two units, not from the raised start, so on even ground the
    // shot flies level: from z 80 to a player at the origin it is (0, 0, -1).
    shot->SetData({.owner = shooter, .dmg = damage, .dir = (m_player->Position() - shooter->Position()).Normalized()});
    return shot;
}

std::vector<Ref<BaseBullet>> RangeTest::Shots() {
    return FindComponents<BaseBullet>();
}

void RangeTest::PushStick(bool held) {
    using Kind = InputEvent::Kind;
    constexpr Vec2 kPress{360, 300};
    Input::Push({held ? Kind::PointerDown : Kind::PointerUp, kPress});
    // From (360, 300) to (360, 400), a drag of 100 upwards; a release needs no move.
    if (held) Input::Push({Kind::PointerMove, kPress + Vec2{0, 100}});
}

} // namespace game

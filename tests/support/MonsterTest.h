#pragma once

#include "app/GameEdit.h"
#include "engine/core/Scenes.h"
#include "engine/graph/BehaviourTree.h"
#include "engine/nav/NavAgent.h"
#include "support/FieldTest.h"
#include "units/monsters/MonsterBase.h"
#include "units/projectiles/BaseBullet.h"

namespace game {

/// A fight in a walled arena of 200 by 200, against a player who stands at its middle and holds fire.
class MonsterTest : public FieldTest {
protected:
    /// Where the bosses expect their floor.
    static constexpr Vec3 kMiddle{0, 0, 80};

    void SetUp() override {
        CDBItem::Build(true);
        GameEdit::Get().isStopAttack = true;
        Template<>("Prefabs/Map/OpenArena").Instantiate(kMiddle);
        Template<>("Prefabs/Battle/Managers").Instantiate();
        PlacePlayer();
        m_player->Agent()->Warp(kMiddle);
        BattleState::SetState(eBATTLE_STATE::BATTLE);
    }

    /// Alive when this returns. `offset` is from the player.
    Ref<MonsterBase> Spawn(const std::string& key, Vec3 offset = {0, 0, 40}) {
        const Ref<MonsterBase> monster = MonsterBase::Create(key, kMiddle + offset, Quat::LookRotation(-offset));
        monster->SetData(key, 0, 0);
        // As a zone does, which hides a monster until its wave.
        monster->SetActive(false);
        monster->SetActive(true);
        monster->Ready();
        RunFrames(2);
        return monster;
    }
    /// One that does nothing by itself.
    Ref<MonsterBase> SpawnIdle(const std::string& key, Vec3 offset = {0, 0, 40}) {
        const Ref<MonsterBase> monster = Spawn(key, offset);
        monster->BTree()->SetEnabled(false);
        return monster;
    }

    /// Hands the monster a shot of the player's, which flew along +z.
    Ref<BaseBullet> Hit(MonsterBase& monster, BaseBullet::BulletParam param) {
        param.owner = m_player;
        param.dir = Vec3::Forward;
        const Ref<BaseBullet> shot = BaseBullet::Get(Template<>("Prefabs/PlayerShots/Bolt"), monster.Position());
        shot->SetData(param);
        monster.OnTakeDamage(*shot);
        shot->Destroy();
        return shot;
    }

    /// The active ones of that template, the oldest first.
    static std::vector<Ref<BaseBullet>> Shots(std::string_view name) {
        std::vector<Ref<BaseBullet>> shots = FindComponents<BaseBullet>();
        std::erase_if(shots, [name](const Ref<BaseBullet>& shot) { return shot->Name() != name; });
        return shots;
    }
    static std::vector<int> Headings(std::string_view name) {
        std::vector<int> degrees;
        for (const Ref<BaseBullet>& shot : Shots(name))
            degrees.push_back((Math::RoundToInt(shot->Direction().Yaw()) + 360) % 360);
        return degrees;
    }
};

} // namespace game

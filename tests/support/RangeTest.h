#pragma once

#include "data/TableEnums.h"
#include "support/AccountTest.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"

namespace game {

/// A fight on the shooting range, with the shipped player, shots and monsters but round figures: the player has 1000
/// health and 100 attack, fires every half second, and never rolls a critical hit or a dodge.
class RangeTest : public AccountTest {
protected:
    static constexpr int kBlaster = 10102, kPistols = 10103, kScattergun = 10104, kPet = 40101;
    static constexpr int kTough = 100'000;

    /// A test may write these tables again before `Enter`.
    RangeTest();

    /// Loads the range with these items worn. The player holds its fire unless `fires`.
    void Enter(const std::vector<int>& worn = {kBlaster}, bool fires = false);
    static void Learn(eABILITY_TYPE type, int levels = 1);
    /// A monster that stands still and does nothing.
    Ref<MonsterBase> Dummy(float x, float z, int hp = kTough, const std::string& key = "slime");
    static int Taken(Ref<MonsterBase> dummy) { return kTough - dummy->Hp(); }
    /// One of the player's shots, from above the origin.
    Ref<BaseBullet> Shoot(Vec3 direction = Vec3::Forward);
    /// A plain monster's shot.
    Ref<BaseBullet> ShootAtPlayer(Ref<MonsterBase> shooter, int damage);
    /// Those in flight, oldest first.
    static std::vector<Ref<BaseBullet>> Shots();
    /// Holds the stick up, or lets it go.
    static void PushStick(bool held);

    Ref<PlayerBase> m_player;
};

} // namespace game

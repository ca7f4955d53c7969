/*
 * Sets each pet beside a player that holds its fire, so that a dummy's lost health comes from the
 * pet alone. `EnterWith` equips the pet and loads the range afresh, which lets one test go through
 * all four. `WatchFor` then follows the pet frame by frame, and `Taken` divided by the pet's
 * damage of 30 gives its hits. Each round destroys its dummy before the next begins.
 */
#include "account/CDBItem.h"
#include "engine/core/Scenes.h"
#include "support/RangeTest.h"
#include "units/player/abilities/AbilityManager.h"
#include "units/projectiles/BaseBullet.h"

namespace game {
namespace {

/// The four shipped pets, each of which fights in a way of its own.
class PetTest : public RangeTest {
protected:
    static constexpr int kBuzzer = 40101, kPuffin = 40102, kSprout = 40103, kWisp = 40104;

    PetTest() {
        // Runs after the base constructor, so these rows replace its own before `Enter` loads the
        // range.
        WriteTable("Data_ItemAbility", "index,group,reload,BulletSpd,damage,cri,petAttSpeed",
                   {"1,10102,0.5,130,0,0,0", "2,40101,0,0,30,-1,1", "3,40102,0,0,30,-1,1", "4,40103,0,0,30,-1,1",
                    "5,40104,0,0,30,-1,1"});
        // The pet's attack-speed ability, at its shipped 20 % a level.
        WriteTable("Data_SkillAbility", "UniqueIndex,Group,Lv,Avalue,Rvalue", {"1,502,1,0,20", "2,502,2,0,20"});
    }

    void EnterWith(int pet) {
        CDBItem::EquipItem(CDBItem::MakeNewItem(pet, 1, 0), eITEM_SLOT::PET);
        Enter({kBlaster});
        m_pet = FindObject("pet");
        RunSeconds(1);
    }
    float FromPlayer() const { return Vec3::Distance(m_pet->Position().WithY(0), m_player->Position().WithY(0)); }

    /// How far the pet went over `seconds`, and how far from the player it was at most.
    struct Watch {
        float travelled = 0, farthest = 0;
    };
    Watch WatchFor(double seconds) {
        Watch watch;
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            const Vec3 before = m_pet->Position();
            RunFrames();
            // Summed frame by frame, so a pet that moves to and fro has its whole way counted, not
            // just where it ends up.
            watch.travelled += Vec3::Distance(before, m_pet->Position());
            watch.farthest = std::max(watch.farthest, FromPlayer());
        }
        return watch;
    }
    static int PetShots() {
        return static_cast<int>(std::ranges::count_if(Shots(), [](const Ref<BaseBullet>& shot) {
            return shot->Shooter() && shot->Shooter()->Owner().Name() == "pet";
        }));
    }

    Ref<Object> m_pet;
};

TEST_F(PetTest, EachPetShootsInItsOwnWayWithoutStrayingFromThePlayer) {
    const struct {
        int pet;
        float leastTravel, mostTravel;
    } cases[] = {
        {kBuzzer, 0, 1000},
        {kPuffin, 50, 1000}, // prowls between its shots
        {kSprout, 0, 3},     // stands by the player's side
        {kWisp, 40, 1000},   // darts from point to point
    };
    for (const auto& [pet, leastTravel, mostTravel] : cases) {
        EnterWith(pet);
        const Ref<MonsterBase> dummy = Dummy(0, 50);
        const Watch watch = WatchFor(6);
        EXPECT_GE(Taken(dummy), 3 * 30) << pet;
        EXPECT_GE(watch.travelled, leastTravel) << pet;
        EXPECT_LE(watch.travelled, mostTravel) << pet;
        EXPECT_LT(watch.farthest, 30) << pet;
        dummy->Owner().DestroyImmediate();
    }
}

TEST_F(PetTest, ThePetsAttackSpeedAbilityQuickensEveryPet) {
    for (const int pet : {kBuzzer, kPuffin, kSprout, kWisp}) {
        int hits[2] = {};
        for (const bool eager : {false, true}) {
            EnterWith(pet);
            // Each run starts without abilities, or those learnt for one pet would quicken the
            // next one's first run.
            AbilityManager::ClearData();
            if (eager) Learn(eABILITY_TYPE::PET_A_SPD, 2);
            const Ref<MonsterBase> dummy = Dummy(0, 50);
            RunSeconds(12);
            hits[eager] = Taken(dummy) / 30;
            dummy->Owner().DestroyImmediate();
        }
        // Its pause is 40 % shorter; the clip and the ways of moving between shots are not.
        EXPECT_GE(hits[1] * 10, hits[0] * 13) << pet << ": " << hits[0] << " hits without, " << hits[1] << " with";
    }
}

TEST_F(PetTest, WithNoLiveMonsterEveryPetHoldsItsFireAndKeepsUp) {
    for (const int pet : {kBuzzer, kPuffin, kSprout, kWisp}) {
        EnterWith(pet);
        // One health, so that the pet's first hit kills and leaves a corpse to ignore.
        const Ref<MonsterBase> dummy = Dummy(0, 50, 1);
        ASSERT_TRUE(RunUntil([&] { return !dummy->IsAlive(); }, 3)) << pet;
        RunSeconds(0.5);
        // What was fired around the kill is gone here, so a pet shot counted below was fired at
        // the corpse.
        BaseBullet::DestroyAll();
        // About 92 from the origin, so the pet has to follow to come within 12.
        m_player->SetPosition({70, 0, -60});
        EXPECT_TRUE(RunUntil([&] { return FromPlayer() < 12; }, 5)) << pet;
        EXPECT_EQ(PetShots(), 0) << pet << " fired at a corpse";
        dummy->Owner().DestroyImmediate();
    }
}

} // namespace
} // namespace game

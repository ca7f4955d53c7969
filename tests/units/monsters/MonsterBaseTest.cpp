/*
 * Checks what a monster does whatever its kind: set-up from table rows, pooling, damage,
 * knock-back, touch and debuffs. The fixture replaces the monster table with five small rows, so
 * the numbers expected below can be worked out from it. Cases spawn by row key, hit with Hit or
 * call the debuff directly, let game time run, and then read hit points, position or the battle
 * records. Some also return monsters to the pool and spawn again to see what a reused one
 * remembers.
 */
#include "account/missions/MissionManager.h"
#include "data/rows/StageRows.h"
#include "engine/graph/StateMachine.h"
#include "engine/render/Renderer.h"
#include "support/MonsterTest.h"
#include "units/monsters/MonsterDebuff.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class MonsterBaseTest : public MonsterTest {
protected:
    MonsterBaseTest() {
        // The first three rows differ only in Weight, Type and Resource, so a difference in how
        // they behave comes from those. The row "lost" is valid but names a resource that does not
        // exist, which fails later than a missing row does.
        WriteTable("Data_Monster", "UniqueIndex,Hp,Atk,Atk2,Cdmg,MoveSpd,Weight,Type,Resource",
                   {"light,1000,3,5,30,10,10,0,goblin", "elite,1000,3,5,30,10,100,1,goblin",
                    "boss,1000,3,5,30,10,100,2,turtle", "fly,100,0,0,30,20,100,0,bomb_fly",
                    "lost,100,0,0,30,20,100,0,nowhere"});
    }

    static int Lost(const Ref<MonsterBase>& monster) { return monster->MaxHp() - monster->Hp(); }
};

TEST_F(MonsterBaseTest, FactorsRoundHalvesToEvenAndUnknownKeysMakeNothing) {
    const Ref<MonsterBase> monster = Spawn("light");
    monster->SetData("light", 0.5f, -0.3f);
    // The increase is rounded, not the sum. Half of 3 is 1.5, which goes to 2 and gives 5; half of
    // 5 is 2.5, which also goes to 2 and gives 7. Rounding the sums 4.5 and 7.5 to even would give
    // 4 and 8.
    EXPECT_EQ(monster->attackDamage, 5);
    EXPECT_EQ(monster->attackDamage2, 7);
    EXPECT_EQ(monster->Hp(), 700);
    // Starting with fewer hit points, 700 of 1000, does not count as damage dealt.
    EXPECT_EQ(RunRecord::BattleData().fTotalDamage, 0);

    EXPECT_FALSE(MonsterBase::Create("nobody", Vec3{}));
    // An unknown key given to a living monster removes it. The reference turns empty once the
    // frame has run, and the list no longer holds it.
    monster->SetData("nobody", 0, 0);
    RunFrames();
    EXPECT_FALSE(monster);
    EXPECT_THAT(MonsterBase::MonsterList(), IsEmpty());
}

TEST_F(MonsterBaseTest, AMissingRowIsAWarningThatNamesTheKey) {
    std::vector<std::pair<Log::Level, std::string>> logged;
    Log::Written().Add([&](Log::Level level, std::string_view line) {
        // Keeps only lines that mention a table, so other log output cannot upset the exact match
        // below. The line is copied into a string because a view owns no text.
        if (line.find("table") != std::string_view::npos) logged.emplace_back(level, line);
    });
    EXPECT_FALSE(MonsterBase::Create("ghost", Vec3::Zero));
    EXPECT_FALSE(MonsterBase::Create("lost", Vec3::Zero));
    Spawn("light")->SetData("ghost", 1, 1);
    // The listener holds a reference to the local vector, so it must be gone before this function
    // returns.
    Log::Written().Clear();
    using enum Log::Level;
    EXPECT_THAT(logged, ElementsAre(Pair(Warning, "monster table not found : ghost"),
                                    Pair(Warning, "monster resource table not found : lost"),
                                    Pair(Warning, "monster table not found : ghost")));
}

TEST_F(MonsterBaseTest, ThePoolKeepsADyingOneBackAndFreesThoseReturnedAlive) {
    const Ref<MonsterBase> dying = Spawn("light");
    dying->JustKilled();
    const Ref<MonsterBase> flashing = Spawn("light");
    const Ref<MonsterBase> boss = Spawn("boss");
    // The dying one is not back in the pool yet, so the second spawn had to be another object.
    EXPECT_NE(flashing, dying);

    flashing->OnTakeDamage(1, Color::Red);
    MonsterBase::ReleaseBoss();
    MonsterBase::ReturnAll();
    // Braces evaluate from left to right, so this also fixes the order in which the pool hands the
    // two back.
    EXPECT_THAT((std::array{Spawn("light"), Spawn("light")}), ElementsAre(dying, flashing));
    EXPECT_FALSE(boss);
    // The red flash was still on when the monster was returned. A reused one must start without
    // it, and must be able to flash again.
    EXPECT_EQ(flashing->renderers[0]->GetColor("_VertexColor"), Color::Black);
    flashing->OnTakeDamage(1, Color::Red);
    EXPECT_EQ(flashing->renderers[0]->GetColor("_VertexColor"), Color::Red);
}

TEST_F(MonsterBaseTest, AReusedOneForgetsItsLastWaveUntilItIsGivenOne) {
    Data_Wave_MonRow second;
    second.m_MonsterIndex = "light";
    second.m_RespawnGroup = "2";
    const Ref<MonsterBase> first = Spawn("light");
    first->SetData(second, 0, 0);
    // The monster holds the address of the row it was given, not a copy, so a row must outlive its
    // use.
    ASSERT_EQ(first->WaveRow(), &second);
    MonsterBase::ReturnAll();

    // As a snake's child is: from the pool, and set up by its key alone.
    const Ref<MonsterBase> reused = MonsterBase::Create("light", Vec3::Zero);
    ASSERT_EQ(reused, first);
    EXPECT_EQ(reused->WaveRow(), nullptr);
    reused->SetData("light", 0, 0);
    ASSERT_TRUE(reused->WaveRow());
    EXPECT_EQ(reused->WaveRow()->m_RespawnGroup, "");
}

TEST_F(MonsterBaseTest, HeadShotsSpareElitesAndNothingHurtsOutsideTheFight) {
    const Ref<MonsterBase> normal = SpawnIdle("light"), elite = SpawnIdle("elite", {30, 0, 0});
    Hit(*normal, {.dmg = 10, .isHeadshot = true});
    Hit(*elite, {.dmg = 10, .isHeadshot = true});
    EXPECT_FALSE(normal->IsAlive());
    EXPECT_EQ(Lost(elite), 10);
    // The head shot counts as the 1000 hit points it took, not as its own 10; the elite adds 10.
    EXPECT_EQ(RunRecord::BattleData().fTotalDamage, 1010);
    EXPECT_EQ(MissionManager::battleData().nMonsterKill, 1);

    // With the battle data cleared, neither a bullet nor a direct call takes hit points, so the
    // elite's loss stays at 10.
    BattleState::ClearData();
    Hit(*elite, {.dmg = 10});
    elite->OnTakeDamage(MonsterBase::DamageParam{10});
    EXPECT_EQ(Lost(elite), 10);
}

TEST_F(MonsterBaseTest, EachNewTouchHurtsAndACorpseNeitherTouchesNorWalks) {
    const Ref<MonsterBase> monster = SpawnIdle("light");
    monster->Agent()->Warp(kMiddle + Vec3{0, 0, 2});
    RunSeconds(3);
    // The row's Cdmg of 30 is taken once, although the contact lasts for three seconds.
    EXPECT_EQ(HpLost(), 30);

    const Ref<MonsterBase> walker = Spawn("light", {0, 0, 90});
    // Waits for a real step, down or sideways, so that standing still afterwards means the death
    // stopped it.
    ASSERT_TRUE(RunUntil([&] { return walker->Position().z < kMiddle.z + 89 || walker->Position().x != 0; }));
    walker->JustKilled();
    const Vec3 fell = walker->Position();
    m_player->Agent()->Warp(fell);
    RunSeconds(1.9);
    EXPECT_EQ(walker->Position(), fell);
    EXPECT_EQ(HpLost(), 30);
}

TEST_F(MonsterBaseTest, AHitKnocksBackUntilResistanceOutweighsIt) {
    const Ref<MonsterBase> monster = SpawnIdle("light"), heavy = SpawnIdle("elite", {30, 0, 0});
    const auto pushOf = [&](MonsterBase& target, float power) {
        const float before = target.Position().z;
        Hit(target, {.dmg = 1, .knockPower = power});
        RunSeconds(0.5);
        return target.Position().z - before;
    };
    EXPECT_GT(pushOf(*monster, 10), 1);
    // The first hit leaves the weight at about 10.5, which outweighs the same power of 10 next
    // time. The elite does not move even for a power of 500, five times its weight.
    EXPECT_NEAR(monster->Weight(), 10.5f, 0.02f);
    EXPECT_EQ(pushOf(*monster, 10), 0);
    EXPECT_NEAR(monster->Weight(), 11, 0.03f);
    EXPECT_EQ(pushOf(*heavy, 500), 0);

    // Long enough for the added weight to wear off. During an attack a weaker push of 5 still
    // moves the monster by about 1, leaves the attack running and adds no weight.
    RunSeconds(2);
    monster->Container().Set("isAttack", true);
    EXPECT_NEAR(pushOf(*monster, 5), 1.0f, 0.02f) << "twenty steps of 0.1, along a quarter of a cosine";
    EXPECT_TRUE(monster->ConIsAttack());
    EXPECT_EQ(monster->Weight(), 10);
}

TEST_F(MonsterBaseTest, BurnAndPoisonTickEveryHalfSecondAndAreNotRenewed) {
    const Ref<MonsterBase> monster = SpawnIdle("light");
    MonsterDebuff& debuff = *monster->Debuff();
    debuff.Burn(50);
    RunSeconds(1.1);
    // Two ticks of 15 have passed by 1.1 seconds.
    EXPECT_EQ(Lost(monster), 30);
    debuff.Burn(900);
    debuff.Poison(10);
    EXPECT_EQ(debuff.GetLastStaus(), MonsterDebuff::eSTATUS::POISON);
    RunSeconds(6);
    // Burn runs for four ticks of 15 and poison for ten of 2, 80 in all. Had Burn(900) replaced
    // the running burn, the later ticks would be far larger.
    EXPECT_EQ(Lost(monster), 4 * 15 + 10 * 2);
    EXPECT_EQ(debuff.GetLastStaus(), MonsterDebuff::eSTATUS::UNKNOWN);

    debuff.Poison(10'000);
    RunSeconds(0.6);
    EXPECT_FALSE(monster->IsAlive());
    // The first tick kills, and the status ends with the monster rather than running on.
    EXPECT_FALSE(debuff.IsPoison());
}

TEST_F(MonsterBaseTest, FreezingSlowsALittleLongerThanItsStatusLasts) {
    const Ref<MonsterBase> monster = SpawnIdle("light");
    monster->Debuff()->Frozen();
    RunSeconds(3.2);
    EXPECT_FALSE(monster->Debuff()->IsFrozen());
    // The status is over at 3.2 seconds but the speed is still 7 of 10; it is whole again by 3.6.
    EXPECT_EQ(monster->Container().Get<float>("moveSpeed"), 7);
    RunSeconds(0.4);
    EXPECT_EQ(monster->Container().Get<float>("moveSpeed"), 10);
}

TEST_F(MonsterBaseTest, ASecondElectricHitChainsToNeighbours) {
    const Ref<MonsterBase> source = SpawnIdle("light");
    // The neighbours stand 29 to one side and 31 to the other, just within and just beyond the
    // reach of the chain.
    const Ref<MonsterBase> near = SpawnIdle("light", {29, 0, 40}), far = SpawnIdle("light", {-31, 0, 40});
    const Ref<BaseBullet> shot = Hit(*source, {.dmg = 101});
    source->Debuff()->Electric(shot.Get());
    EXPECT_EQ(Lost(near), 0);
    source->Debuff()->Electric(shot.Get());
    // The first Electric only marks the source and the second sets off the chain. The source loses
    // nothing beyond the hit of 101, and the near one loses 21 without being marked itself, so the
    // chain goes no further.
    EXPECT_THAT((std::array{Lost(source), Lost(near), Lost(far)}), ElementsAre(101, 21, 0));
    EXPECT_FALSE(near->Debuff()->IsElectric());
}

TEST_F(MonsterBaseTest, AFlyingBombBurstsOnThePlayerAndEndsWhenShotDown) {
    const Ref<MonsterBase> first = Spawn("fly", {0, 0, 30}), second = Spawn("fly", {90, 0, 0});
    Hit(*second, {.dmg = 100});
    ASSERT_TRUE(RunUntil([&] { return HpLost() > 0; }, 3));
    EXPECT_FALSE(first->IsAlive());
    EXPECT_TRUE(RunUntil([] { return MonsterBase::MonsterList().empty(); }, 5));
    // One burst of Cdmg 30. The bomb shot down 90 units away adds nothing, though it too leaves
    // the list.
    EXPECT_EQ(HpLost(), 30);
}

} // namespace
} // namespace game

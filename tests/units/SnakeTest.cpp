/*
 * Checks how snakes split into smaller children when they die, and that the floor and the shared
 * boss bar follow the whole family until its last member is gone. The fixtures put a single chosen
 * monster on a real floor, opened through the lobby. The tests then kill one generation at a time
 * with KillAll and look at Living between the kills. A child counts as living only once it has
 * landed, so the waits after each kill are part of the checks.
 */
#include "app/GameEdit.h"
#include "app/navigation/SceneLoadManager.h"
#include "battle/BattleManager.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "battle/zones/Waves.h"
#include "battleui/hud/UIBossHp.h"
#include "data/rows/BattleRows.h"
#include "support/AccountTest.h"
#include "units/monsters/MonsterBase.h"

namespace game {
namespace {

/// The first chapter's first elite floor, with one monster on it.
class SnakeFloorTest : public AccountTest {
protected:
    // The wave row is written here, in the base constructor, so it is in place before a derived
    // constructor opens the floor.
    explicit SnakeFloorTest(std::string_view monster) {
        m_frameSeconds = 0.05;
        WriteTable("Data_Wave_Mon", "UniqueIndex,Group,RespawnGroup,MonsterIndex,SpawnPoint,Chance",
                   {fmt::format("1,1_elite_1,1,{},c2,1000", monster)});
        GameEdit::Get().isInvincibility = true;
        GameEdit::Get().isStopAttack = true;
    }

    void OpenFloor() {
        SceneLoadManager::Instance().LoadLobby(PANEL::MAIN);
        RunFrames(3);
        BattleManager::StartBattle(1, true, 10, false, false, false);
    }
    // Returns its own list, without the dead and without monsters of another key, so callers may
    // kill what is in it while they loop.
    static std::vector<Ref<MonsterBase>> Living(std::string_view key = "snake_elite") {
        auto living = MonsterBase::MonsterList();
        std::erase_if(living, [&](const auto& monster) {
            return !monster->IsAlive() || monster->DataRow()->m_UniqueIndex != key;
        });
        return living;
    }
    /// Waits long enough for the bodies to go back to the pool.
    void KillAll(std::string_view key = "snake_elite") {
        // The list is taken before the first kill, so children born during the loop are spared.
        // One call therefore ends exactly one generation.
        for (const auto& snake : Living(key)) snake->OnTakeDamage(snake->Hp(), Color::White);
        RunSeconds(4.5);
    }
};

/// The elite snake alone on the floor.
class SnakeTest : public SnakeFloorTest {
protected:
    SnakeTest() : SnakeFloorTest("snake_elite") { EnterFloor(); }

    // The wait sits in a function of its own because a fatal assertion cannot be used inside a
    // constructor.
    void EnterFloor() {
        OpenFloor();
        ASSERT_TRUE(RunUntil([] { return !Living().empty(); }));
    }
};

/// A slime on the floor, and an elite snake let loose while the floor opens, as `playtest`'s `spawn` does.
class SnakeAtTheOpeningTest : public SnakeFloorTest {
protected:
    // Unlike SnakeTest, this does not wait for a monster, so the test can step in before the floor
    // has readied any.
    SnakeAtTheOpeningTest() : SnakeFloorTest("slime") { OpenFloor(); }
};

TEST_F(SnakeTest, TheEliteIsFiveGenerationsOnOneBarEvenAfterALostRun) {
    // The first run is left with the second generation still about. Counts kept from it would
    // spoil the numbers of the next run.
    KillAll();
    BattleManager::ExitBattle(PANEL::MAIN);
    EnterFloor();

    const int first = Living().at(0)->MaxHp();
    const Ref<MonsterBase> ancestor = Living()[0];
    // Every generation doubles in number and halves in health: the third has 4 snakes with a
    // quarter each, at a scale of 0.7 * 0.7 = 0.49.
    for (int generation = 0; generation < 5; ++generation) {
        ASSERT_EQ(Living().size(), 1 << generation);
        for (const auto& snake : Living()) {
            EXPECT_EQ(snake->MaxHp(), first >> generation);
            EXPECT_NEAR(snake->Owner().LocalScale().x, std::pow(0.7, generation), 1e-4);
        }
        // Each generation is worth one full ancestor on the bar. Halving whole numbers loses at
        // most 0 + 1 + 3 + 7 + 15 = 26 over the five, which the tolerance covers.
        EXPECT_NEAR(UIBossHp::BossHp()->GetHP(), first * (5 - generation), 31);
        // The ancestor stays in place while descendants remain, and exits only after the fifth
        // generation is dead.
        EXPECT_FALSE(ancestor->IsExit());
        KillAll();
    }
    EXPECT_TRUE(Living().empty());
    EXPECT_TRUE(ancestor->IsExit());
}

TEST_F(SnakeTest, APlainSnakeSplitsOnceAndHandsOnItsExperience) {
    // Needs a living elite, whose position it borrows. KillAll("snake") leaves that elite alone,
    // so the second hatch can use it too.
    const auto hatch = [] {
        const auto snake = MapZoneManager::PlayZone()->CreateMonster("snake", Living()[0]->Position());
        snake->SetData("snake", 1, 1);
        snake->SetActive(true);
        snake->dropExp = 1;
        snake->Ready();
    };
    hatch();
    RunFrames(2);
    KillAll("snake");
    ASSERT_EQ(Living("snake").size(), 2);
    const auto child = Living("snake")[0];
    // A child gets 0.7 of the health in its row and half of the parent's experience, 0.5 out of 1.
    EXPECT_NEAR(child->MaxHp(), child->DataRow()->m_Hp * 0.7, 1);
    EXPECT_EQ(child->dropExp, 0.5f);
    KillAll("snake");
    EXPECT_TRUE(Living("snake").empty());

    hatch();
    RunFrames(2);
    // A snake ended by JustKilled, not by damage, leaves no children.
    Living("snake").at(0)->JustKilled();
    RunSeconds(2);
    EXPECT_TRUE(Living("snake").empty());
}

TEST_F(SnakeAtTheOpeningTest, ChildrenHoppingAsTheFloorReadiesItsMonstersLandAndTheFloorCanEnd) {
    // The floor shows its monsters first, and readies them a little over two seconds later.
    ASSERT_TRUE(RunUntil([] { return !MapZone::MonsterList().empty(); }));
    const Ref<MonsterBase> slime = MapZone::MonsterList()[0];
    // This puts the kill shortly before the floor readies its monsters, so that the children's hop
    // spans that moment.
    RunSeconds(1.5);
    const Ref<MonsterBase> elite =
        MapZoneManager::PlayZone()->CreateMonster("snake_elite", slime->Position() + Vec3{0, 0, -20});
    elite->SetActive(false);
    elite->SetData("snake_elite", 0, 0);
    MapZone::Release(*elite);
    RunFrames(2);
    elite->OnTakeDamage(elite->Hp(), Color::White);
    // The slime counts as alive only once it is readied, which makes it the signal for that
    // moment.
    ASSERT_TRUE(RunUntil([&] { return slime->IsAlive(); }));
    ASSERT_TRUE(Living().empty()) << "the children landed before the floor readied its monsters";

    RunSeconds(2);
    EXPECT_EQ(Living().size(), 2);
    for (int generation = 1; generation < 5; ++generation) KillAll();
    // Neither a child stuck in its hop nor the family's count holds the floor up.
    EXPECT_TRUE(std::ranges::none_of(MapZone::MonsterList(), IsPresent));
}

} // namespace
} // namespace game

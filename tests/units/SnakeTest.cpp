#include "app/GameEdit.h"
#include "app/navigation/SceneLoadManager.h"
#include "battle/BattleManager.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "battleui/hud/UIBossHp.h"
#include "data/rows/BattleRows.h"
#include "support/AccountTest.h"
#include "units/monsters/MonsterBase.h"

namespace game {
namespace {

/// The first chapter's first elite floor, with an elite snake alone on it.
class SnakeTest : public AccountTest {
protected:
    SnakeTest() {
        m_frameSeconds = 0.05;
        WriteTable("Data_Wave_Mon", "UniqueIndex,Group,RespawnGroup,MonsterIndex,SpawnPoint,Chance",
                   {"1,1_elite_1,1,snake_elite,c2,1000"});
        GameEdit::Get().isInvincibility = true;
        GameEdit::Get().isStopAttack = true;
        EnterFloor();
    }

    void EnterFloor() {
        SceneLoadManager::Instance().LoadLobby(PANEL::MAIN);
        RunFrames(3);
        BattleManager::StartBattle(1, true, 10, false, false, false);
        ASSERT_TRUE(RunUntil([] { return !Living().empty(); }));
    }
    static std::vector<Ref<MonsterBase>> Living(std::string_view key = "snake_elite") {
        auto living = MonsterBase::MonsterList();
        std::erase_if(living, [&](const auto& monster) {
            return !monster->IsAlive() || monster->DataRow()->m_UniqueIndex != key;
        });
        return living;
    }
    /// Waits long enough for the bodies to go back to the pool.
    void KillAll(std::string_view key = "snake_elite") {
        for (const auto& snake : Living(key)) snake->OnTakeDamage(snake->Hp(), Color::White);
        RunSeconds(4.5);
    }
};

TEST_F(SnakeTest, TheEliteIsFiveGenerationsOnOneBarEvenAfterALostRun) {
    KillAll();
    BattleManager::ExitBattle(PANEL::MAIN);
    EnterFloor();

    const int first = Living().at(0)->MaxHp();
    const Ref<MonsterBase> ancestor = Living()[0];
    for (int generation = 0; generation < 5; ++generation) {
        ASSERT_EQ(Living().size(), 1 << generation);
        for (const auto& snake : Living()) {
            EXPECT_EQ(snake->MaxHp(), first >> generation);
            EXPECT_NEAR(snake->Owner().LocalScale().x, std::pow(0.7, generation), 1e-4);
        }
        EXPECT_NEAR(UIBossHp::BossHp()->GetHP(), first * (5 - generation), 31);
        EXPECT_FALSE(ancestor->IsExit());
        KillAll();
    }
    EXPECT_TRUE(Living().empty());
    EXPECT_TRUE(ancestor->IsExit());
}

TEST_F(SnakeTest, APlainSnakeSplitsOnceAndHandsOnItsExperience) {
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
    EXPECT_NEAR(child->MaxHp(), child->DataRow()->m_Hp * 0.7, 1);
    EXPECT_EQ(child->dropExp, 0.5f);
    KillAll("snake");
    EXPECT_TRUE(Living("snake").empty());

    hatch();
    RunFrames(2);
    Living("snake").at(0)->JustKilled();
    RunSeconds(2);
    EXPECT_TRUE(Living("snake").empty());
}

} // namespace
} // namespace game

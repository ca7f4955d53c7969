/*
 * Puts every fighter in the shipped monster table through one life and then a second one from the
 * pool. The keys are read straight from the table file, and each becomes a test case of its own. A
 * case lets the monster hurt the player, kills it twice over, waits for it to go, spawns it again
 * and expects the same object in fresh condition.
 */
#include "account/missions/MissionManager.h"
#include "engine/content/Resources.h"
#include "engine/render/Renderer.h"
#include "support/MonsterTest.h"

#include <fstream>

namespace game {
namespace {

/// They are there to be touched or shot, and never fight.
constexpr std::string_view kProps[] = {"1ch_18_g1_n_bug_p", "medbox"};

/// From the file, since the cases are listed before any engine exists.
std::vector<std::string> FighterKeys() {
    std::ifstream file(Resources::ShippedFolder() / "resources/CSV/Data_Monster.csv");
    std::vector<std::string> keys;
    std::string line;
    std::getline(file, line);
    // The header line has been dropped above. The key is the text before the first comma, and the
    // props are left out.
    while (std::getline(file, line)) {
        const std::string key = line.substr(0, line.find(','));
        if (std::ranges::count(kProps, key) == 0) keys.push_back(key);
    }
    return keys;
}

class EveryMonsterTest : public MonsterTest, public testing::WithParamInterface<std::string> {
protected:
    // Health is refilled first, so that damage from an earlier fight cannot pass for a new hit.
    void ExpectToHurtThePlayer() {
        m_player->SetHp(m_player->MaxHp());
        EXPECT_TRUE(RunUntil([&] { return HpLost() > 0; }, 40));
    }
    static int Kills() { return MissionManager::battleData().nMonsterKill; }
};

TEST_P(EveryMonsterTest, FightsDiesOnceAndFightsAgainFromThePool) {
    const Ref<MonsterBase> monster = Spawn(GetParam());
    // Both are kept from the first life, to be compared with the same model after its rebirth.
    const Ref<Renderer> model = monster->renderers.at(0);
    const Color tint = model->Tint();
    ExpectToHurtThePlayer();

    GameEdit::Get().isInvincibility = true;
    monster->OnTakeDamage(monster->MaxHp(), Color::White);
    // Read after the fatal hit, so the second blow must add nothing.
    const int kills = Kills();
    monster->OnTakeDamage(monster->MaxHp(), Color::White);
    EXPECT_FALSE(monster->IsAlive());
    EXPECT_EQ(Kills(), kills);
    ASSERT_TRUE(RunUntil([&] { return !monster->ActiveSelf(); }, 10));

    // Clears away whatever else the fight left behind, so the next spawn starts on an empty field.
    MonsterBase::ReturnAll();
    BaseBullet::DestroyAll();
    RunSeconds(5);
    GameEdit::Get().isInvincibility = false;
    // The checks below say something about reuse only if the pool hands back this very object.
    ASSERT_EQ(Spawn(GetParam()), monster);
    EXPECT_EQ(monster->Hp(), monster->MaxHp());
    EXPECT_EQ(model->GetFloat("_DissolveValue"), 0);
    EXPECT_EQ(model->Tint(), tint);
    EXPECT_TRUE(RunUntil([&] { return monster->IsTargetable(); }, 5));
    ExpectToHurtThePlayer();
}

// The key itself becomes the case's name, so keys must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryMonsterTest, testing::ValuesIn(FighterKeys()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace game

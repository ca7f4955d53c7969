/*
 * Checks when EffectManager plays a copy of an effect, refuses one, reuses one or destroys it.
 */
#include "stage/effects/EffectManager.h"

#include "support/RangeTest.h"

namespace game {
namespace {

class EffectManagerTest : public RangeTest {
protected:
    EffectManagerTest() { Enter(); }

    const Template<> m_spark{"Prefabs/Effect/HitSpark"};
};

TEST_F(EffectManagerTest, CopiesDoNotPileUpAwayFromThePlayer) {
    // The second copy, 5 units from the first, is refused unless the last argument is true; near
    // the player, copies 1 unit apart both play.
    const auto first = EffectManager::Play(m_spark, {20, 0, 0});
    EXPECT_FALSE(EffectManager::Play(m_spark, {25, 0, 0}));
    EXPECT_TRUE(EffectManager::Play(m_spark, {25, 0, 0}, true));
    EXPECT_TRUE(EffectManager::Play(m_spark, {5, 0, 0}));
    EXPECT_TRUE(EffectManager::Play(m_spark, {6, 0, 0}));

    RunSeconds(1);
    EXPECT_EQ(EffectManager::Play(m_spark, {25, 0, 0}), first);
}

TEST_F(EffectManagerTest, AnEffectFollowsItsParentAndMayDieWithIt) {
    const Ref<Object> holder = Object::Create("holder");
    const auto effect = EffectManager::Play(m_spark, holder, true);
    holder->SetPosition({30, 0, 0});
    EXPECT_EQ(effect->Position(), holder->Position());
    holder->DestroyImmediate();
    // The first effect died with its holder, so Play must not hand it out again.
    EXPECT_TRUE(EffectManager::Play(m_spark, {30, 0, 0}));
}

TEST_F(EffectManagerTest, OnlyLongUnusedEffectsAreCollected) {
    const auto old = EffectManager::Play(m_spark, {20, 0, 0});
    Skip(Span::FromSeconds(10));
    const auto young = EffectManager::Play(m_spark, {40, 0, 0});
    // The old effect is now 1205 seconds old and the young one 1195, so the limit must lie
    // between.
    Skip(Span::FromSeconds(1195));
    EffectManager::GC();
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(young);
}

} // namespace
} // namespace game

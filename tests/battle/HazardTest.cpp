/*
 * Puts the shipped hazards into a field and times when they hurt or slow the player. Tests move
 * the player with StepTo and then read the damage through IsHurtWithin, whose windows follow one
 * another, so their order and lengths describe the hazard's cycle. SetOffAll ends the fight for
 * the hazards, after which they must stay harmless.
 */
#include "battle/hazards/GimmickBase.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/GroundMark.h"
#include "engine/render/ModelRenderer.h"
#include "support/FieldTest.h"

namespace game {
namespace {

class HazardTest : public FieldTest {
protected:
    static Ref<Object> Place(const std::string& name, Vec3 at) {
        return Template<>("Prefabs/Hazards/" + name).Instantiate(at);
    }
    // Warping skips the walk, and the two frames let the hazards notice the new position.
    void StepTo(Vec3 point) {
        m_player->Agent()->Warp(point);
        RunFrames(2);
    }
    // Counts only damage taken after the call and returns at the first hit, so the next window
    // starts from that hit and not from the end of this one.
    bool IsHurtWithin(double seconds) {
        const int before = HpLost();
        return RunUntil([&] { return HpLost() > before; }, seconds);
    }
};

TEST_F(HazardTest, SpikesHurtOnceForEachThrustUntilTheFightIsWon) {
    const Ref<Object> spikes = Place("Spikes", {})->Find("goThorn");
    const Vec3 rest = spikes->LocalPosition();
    // The first thrust comes in the second second. After that hit three seconds pass unhurt and
    // the next comes within two more, so thrusts are three to five seconds apart.
    EXPECT_FALSE(IsHurtWithin(1));
    EXPECT_TRUE(IsHurtWithin(1));
    EXPECT_FALSE(IsHurtWithin(3));
    EXPECT_TRUE(IsHurtWithin(2));
    RunSeconds(0.5);
    EXPECT_EQ(spikes->LocalPosition(), Vec3::Zero);

    // The fight is won while the spikes are out: they must go back to their rest position and stay
    // visible, not vanish.
    GimmickBase::SetOffAll();
    EXPECT_FALSE(IsHurtWithin(10));
    EXPECT_TRUE(spikes->ActiveInHierarchy());
    EXPECT_EQ(spikes->LocalPosition(), rest);
}

TEST_F(HazardTest, AButtonSpringsItsTrapOnce) {
    const Ref<Object> trap = Place("SprungSpikes", {0, 0, 50});
    const Vec3 button = trap->Find("button")->Position();
    const Vec3 spikes = trap->Find("trap")->Position();
    // Standing on the spikes without having touched the button must do no harm.
    StepTo(spikes);
    EXPECT_FALSE(IsHurtWithin(5));
    // The first press springs the trap and the second does not. The five seconds at the end let
    // the sprung trap finish before the button is tried again.
    for (const bool springs : {true, false}) {
        StepTo(button);
        RunSeconds(0.3);
        m_player->Agent()->Warp(spikes);
        EXPECT_EQ(IsHurtWithin(5), springs);
        RunSeconds(5);
    }
}

TEST_F(HazardTest, AJetWarnsThenHurtsAndSlowsOnlyWhileItPours) {
    const Ref<Object> warning = Place("WaterJet", {0, 0, -30})->Find("goIndicator");
    ASSERT_TRUE(RunUntil([&] { return warning->ActiveSelf(); }));
    // The warning lasts between 1.4 and 1.7 seconds before the first hit. A second hit within 1.5
    // seconds shows that the jet goes on hurting while it pours.
    EXPECT_FALSE(IsHurtWithin(1.4));
    EXPECT_TRUE(IsHurtWithin(0.3));
    EXPECT_TRUE(m_player->HasCondition(Condition::SLOW));
    EXPECT_TRUE(IsHurtWithin(1.5));
    RunSeconds(1.5);
    EXPECT_FALSE(IsHurtWithin(3));

    // Waits for the next pour, so that the jet is stopped in the middle of it.
    ASSERT_TRUE(IsHurtWithin(5));
    GimmickBase::SetOffAll();
    EXPECT_FALSE(IsHurtWithin(10));
}

TEST_F(HazardTest, ARelayPoursOneJetAtATimeAndEndsWithTheFight) {
    const Ref<Object> relay = Place("JetRelay", {0, 0, 100});
    const auto pouring = [&] {
        return std::ranges::count_if(relay->Children(),
                                     [](Ref<Object> jet) { return jet->Find("goEffect")->ActiveInHierarchy(); });
    };
    RunSeconds(17);
    EXPECT_EQ(pouring(), 1);
    // Those that wait their turn still show their pipes.
    for (const Ref<Object>& jet : relay->Children()) {
        EXPECT_TRUE(jet->ActiveInHierarchy()) << jet->Name();
        EXPECT_TRUE(jet->GetComponent<ModelRenderer>()->IsRunning()) << jet->Name();
    }
    GimmickBase::SetOffAll();
    // Forty seconds is more than twice the wait above, so a relay that still ran would have poured
    // again.
    EXPECT_FALSE(RunUntil([&] { return pouring() > 0; }, 40));
}

TEST_F(HazardTest, AJetPoursTheWaterOfItsChaptersPools) {
    const auto waterOf = [](const Ref<Object>& jet) {
        return jet->Find("goEffect")->GetComponent<ModelRenderer>()->GetColor("water");
    };
    // This jet stands outside any MapTheme and gives the prefab's own colour, against which the
    // themed one is compared.
    const Color own = waterOf(Place("WaterJet", {}));
    const Ref<Object> chapter = Build(R"(<Template><MapTheme folder="Models/Map/Swamp"/></Template>)");
    // Being created under the chapter's object is what gives the jet that theme's water and stone.
    const Ref<Object> jet = Template<>("Prefabs/Hazards/WaterJet").Instantiate(chapter);
    EXPECT_EQ(waterOf(jet), Color::FromHex(0x4a8f86));
    EXPECT_NE(waterOf(jet), own);
    EXPECT_EQ(jet->GetComponent<ModelRenderer>()->GetColor("stone"), Color::FromHex(0x84968f));
}

TEST_F(HazardTest, TheLayoutsJetsWarnOfAndPourAcrossTheFloorFromWallToWall) {
    // A zone's floor is 72 wide, between its side walls.
    constexpr float kHalfFloor = 36;
    const Ref<Object> relay = Template<>("Prefabs/Map/Traps/Jets").Instantiate(Vec3{})->Children()[0];
    ASSERT_EQ(relay->Children().size(), 3u);
    for (const Ref<Object>& jet : relay->Children()) {
        const Ref<Object> bar = jet->Find("goIndicator");
        const float length = bar->GetComponent<GroundMark>()->Size().y;
        // The bar runs along its own z axis, so its far end is its length along z, turned into
        // world space.
        const Vec3 start = bar->Position(), end = bar->LocalToWorld({0, 0, length});
        // From its own wall to the far one: no gap to stand safe in, and no water poured through the wall.
        EXPECT_NEAR(std::abs(start.x), kHalfFloor, 1.5f) << jet->Name();
        // The product is negative only if the ends lie on opposite sides of the middle: 35 and -36
        // pass, 35 and 36 do not.
        EXPECT_LT(start.x * end.x, 0) << jet->Name();
        EXPECT_NEAR(std::abs(end.x), kHalfFloor, 0.01f) << jet->Name();
        const Ref<Object> volume = jet->Find("volume");
        const auto box = volume->GetComponent<BoxCollider>();
        // The far face of the hurting box is its centre plus half its depth: centre 35 and depth
        // 70 give 70. It must meet the end of the warning bar.
        EXPECT_NEAR(volume->LocalToWorld(box->Center() + Vec3{0, 0, box->Size().z / 2}).x, end.x, 0.01f) << jet->Name();
    }
}

TEST_F(HazardTest, OverlappingPoolsSlowOnceAndNeverANewPlayer) {
    Place("ChargedPool", {0, 0, 50});
    Place("ChargedPool", {0, 0, 64});
    // The pools are centred at 50 and 64. The player stands first in the near one, then at 57
    // between both, then at 70 past the far centre, and the slow must neither double nor lapse on
    // the way.
    StepTo({0, 0, 44});
    const float slow = m_player->fSlowOffset;
    EXPECT_LT(slow, 0);
    for (const float z : {57.f, 70.f}) {
        StepTo({0, 0, z});
        EXPECT_EQ(m_player->fSlowOffset, slow) << z;
    }
    StepTo({0, 0, 100});
    EXPECT_EQ(m_player->fSlowOffset, 0);
    EXPECT_FALSE(IsHurtWithin(2));

    StepTo({0, 0, 57});
    // The slowed player goes while inside both pools. Ending the hazards must not give the slow
    // back to the new player, who never had it, or the offset would leave zero.
    m_player->Owner().DestroyImmediate();
    PlacePlayer();
    GimmickBase::SetOffAll();
    EXPECT_EQ(m_player->fSlowOffset, 0);
}

} // namespace
} // namespace game

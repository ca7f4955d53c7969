// The states of the player's graph that no stick or monster leads to: the won run, the revive's get-up, and what the
// graph reads from PlayerGraphParameters; the body and the clips that it is given; and the effects that its clips name.

#include "account/CDBItem.h"
#include "app/GameEdit.h"
#include "app/navigation/SceneLoadManager.h"
#include "battle/BattleManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/graph/Parameters.h"
#include "engine/graph/StateMachine.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Renderer.h"
#include "support/RangeTest.h"
#include "units/player/PlayerAssets.h"

namespace game {
namespace {

using namespace BattleManager;

// Fixture for cases that set graph parameters by hand or switch the feeder off. State reads the
// graph's state, which is not the same thing as the animator's StateName: the graph can be in
// "clear" while the body plays "victory".
class PlayerStatesTest : public RangeTest {
protected:
    static constexpr int kRailgun = 10101;

    PlayerStatesTest() {
        // A reload of 0.5 comes out as a cool-down of 2 seconds between volleys, which the volley
        // case below relies on.
        WriteTable("Data_ItemAbility", "index,group,reload,BulletSpd", {"1,10101,0.5,130", "2,10102,0.5,130"});
    }

    std::string_view State() const { return m_player->Fsm()->CurrentState(); }
    Parameters& Graph() const { return m_player->Container(); }
    /// PlayerGraphParameters has no header: nothing in code may lean on it.
    Component& Feeder() const {
        for (const Ref<Component>& component : m_player->Owner().GetComponents<Component>()) {
            if (component->Type().name == "PlayerGraphParameters") return *component;
        }
        // Throwing makes a missing feeder a plain failure, and lets the function return a
        // reference.
        throw std::logic_error("the player has no PlayerGraphParameters");
    }
    Ref<Object> Wall(Vec3 at) {
        // The box reaches 15 to either side and is 4 deep. On the Map layer it blocks the hero's
        // sight.
        const Ref<Object> wall =
            Build(R"(<Template tag="map_object" layer="Map"><BoxCollider size="30 16 4"/></Template>)");
        wall->SetPosition(at);
        return wall;
    }
    void Fall() {
        // Takes exactly the hit points that are left. The ASSERT below ends only this helper; the
        // calling test goes on after a failure.
        m_player->OnTakeDamageImmediately(m_player->Hp());
        RunFrames(2);
        ASSERT_EQ(State(), "die");
    }
    /// Whether `object` is the player's or one of its descendants.
    bool OnPlayer(Object& object) const {
        // Starts with the object itself and climbs until a parent is null, so the player's own
        // object counts too.
        for (Ref<Object> at = &object; at; at = at->Parent()) {
            if (at == &m_player->Owner()) return true;
        }
        return false;
    }
};

TEST_F(PlayerStatesTest, ARevivedPlayerGetsUpBeforeItFightsButMovesAtOnce) {
    Enter({kBlaster}, true);
    const auto dummy = Dummy(0, 30);
    Fall();
    // Shots still in the air could hit the dummy later and be taken for the revived hero's own.
    BaseBullet::DestroyAll();
    const int before = Taken(dummy);
    m_player->OnRevive();
    BattleState::SetState(eBATTLE_STATE::BATTLE);
    RunFrames(2);
    EXPECT_EQ(State(), "getUp");
    // The get-up holds fire for at least 0.4 seconds, and the first hit then lands within the next
    // half second.
    RunSeconds(0.4);
    EXPECT_EQ(Taken(dummy), before);
    EXPECT_TRUE(RunUntil([&] { return Taken(dummy) > before; }, 0.5));

    // Without the feeder, the get-up's own "isTouch" lets the stick through in the next frame.
    RunSeconds(3);
    Feeder().SetEnabled(false);
    Fall();
    m_player->OnRevive();
    BattleState::SetState(eBATTLE_STATE::BATTLE);
    RunFrames(2);
    ASSERT_EQ(State(), "getUp");
    PushStick(true);
    RunFrames(2);
    EXPECT_TRUE(Graph().Get<bool>("isTouch"));
    EXPECT_EQ(State(), "move");
}

TEST_F(PlayerStatesTest, AWonRunTakesTheLivingHeroFromAnyStateButLeavesTheFallenDown) {
    Enter({kBlaster}, true);
    // With the feeder off, the parameters set by hand below are not written over by it.
    Feeder().SetEnabled(false);
    Dummy(0, 30);
    RunSeconds(0.3);
    ASSERT_EQ(State(), "attack");
    Graph().Set("isClear", true);
    RunFrames();
    EXPECT_EQ(State(), "exit");
    // Lowered again so that the second half does not begin with the run already won.
    Graph().Set("isClear", false);

    Enter();
    Feeder().SetEnabled(false);
    Fall();
    Graph().Set("isClear", true);
    // A whole second with the flag up, where the living hero needed one frame to leave its attack.
    RunSeconds(1);
    EXPECT_EQ(State(), "die");
}

TEST_F(PlayerStatesTest, TheCostumeDressesTheBodyAndPicksTheWeaponsClipsForIt) {
    // The case without a costume must come first: nothing takes a costume off again, so a later
    // one would still be dressed. The weapon is the same throughout, and only the floating costume
    // changes its clips.
    const std::vector<std::tuple<int, std::string_view, std::string_view>> cases{
        {0, "Pip_ingame", "Animation/Hero/BattleRailgun"},
        {100001, "Ranger_ingame", "Animation/Hero/BattleRailgun"},
        {WeaponAssets::kFloatingCostume, "Astronaut_ingame", "Animation/Hero/BattleFloatingRailgun"},
    };
    for (const auto& [costume, body, clips] : cases) {
        SCOPED_TRACE(body);
        if (costume != 0) CDBItem::EquipItem(CDBItem::MakeNewItem(costume, 1, 0), eITEM_SLOT::COSTUME);
        Enter({kRailgun});
        EXPECT_EQ(m_player->GetAnimator()->Owner().Name(), body);
        EXPECT_EQ(m_player->GetAnimator()->Controller().Path(), clips);
        // Stops here if there are no renderers, since front() on an empty vector is undefined.
        ASSERT_FALSE(m_player->renderers.empty());
        EXPECT_EQ(&m_player->renderers.front()->Owner(), &m_player->GetAnimator()->Owner()) << "the body comes first";
    }
}

// A damaged inventory can leave the weapon's slot empty. The body must still fall, get up and cheer.
TEST_F(PlayerStatesTest, EmptyHandedTheHeroStillFallsGetsUpAndCheers) {
    // The round without a costume runs first, because the costume put on in the second stays on.
    for (const bool isFloating : {false, true}) {
        SCOPED_TRACE(isFloating ? "the floating costume" : "no costume");
        if (isFloating) {
            CDBItem::EquipItem(CDBItem::MakeNewItem(WeaponAssets::kFloatingCostume, 1, 0), eITEM_SLOT::COSTUME);
        }
        Enter({}, true);
        ASSERT_EQ(m_player->Weapon(), nullptr);
        Feeder().SetEnabled(false);
        // Bound after Enter in each round, so that it is the animator of the player now in play.
        const Animator& body = *m_player->GetAnimator();
        Fall();
        EXPECT_TRUE(RunUntil([&] { return body.StateName() == "die"; }, 0.5));
        m_player->OnRevive();
        BattleState::SetState(eBATTLE_STATE::BATTLE);
        EXPECT_TRUE(RunUntil([&] { return body.StateName() == "getUp"; }, 0.5));
        // The graph has to come back to "idle" by itself before the cheer, which shows that the
        // get-up ends even with no weapon.
        EXPECT_TRUE(RunUntil([&] { return State() == "idle"; }, 1));

        Graph().Set("isClear", true);
        EXPECT_TRUE(RunUntil([&] { return body.StateName() == "victory"; }, 1.5));
        EXPECT_TRUE(RunUntil([&] { return State() == "rest"; }, 2));
        // The flag must be down before the next round, or its hero would start by cheering.
        Graph().Set("isClear", false);
    }
}

TEST_F(PlayerStatesTest, TheFeederWritesThePlaceTheStickAndATargetInSight) {
    Enter();
    const auto hidden = Dummy(0, 30), seen = Dummy(40, 30);
    // Stands halfway to the first dummy and hides it. The line to the second passes x 20 at that
    // depth, outside the wall's half width of 15.
    Wall({0, 7, 15});
    RunFrames();
    EXPECT_EQ(Graph().Get<Vec3>("position"), m_player->Position());
    EXPECT_TRUE(Graph().Get<bool>("isUpdateTarget")) << "the standing hero looks round";
    EXPECT_EQ(Graph().Get<Ref<Object>>("target"), &seen->Owner());
    EXPECT_TRUE(Graph().Get<bool>("isTarget"));
    // Farther away but still in sight, so the feeder has no reason to drop it.
    seen->SetPosition({40, 0, 80});
    RunFrames();
    EXPECT_EQ(Graph().Get<Ref<Object>>("target"), &seen->Owner()) << "a target is kept until it is lost";

    seen->JustKilled();
    RunFrames();
    EXPECT_FALSE(Graph().Get<bool>("isTarget"));
    // A second frame gives the feeder the chance to choose anew. The other dummy is still behind
    // the wall, so there is nothing to choose.
    RunFrames();
    EXPECT_FALSE(Graph().Get<bool>("isTarget")) << "nothing else is in sight";

    // Steps out from behind the wall: the line to it passes x -30 at the wall's depth.
    hidden->SetPosition({-40, 0, 20});
    RunFrames();
    EXPECT_EQ(Graph().Get<Ref<Object>>("target"), &hidden->Owner());
    PushStick(true);
    RunFrames();
    EXPECT_TRUE(Graph().Get<bool>("isTouch"));
    EXPECT_NEAR(Graph().Get<float>("joystick_factor"), 1, 0.01);
    EXPECT_GT(Graph().Get<Vec3>("joystick_dir").z, 0);
    // The dummy is still in plain sight, so only the stick can have caused this.
    EXPECT_FALSE(Graph().Get<bool>("isTarget")) << "a touch drops the target";
}

// The body's clips tell the feeder of the volley through the body's relay.
TEST_F(PlayerStatesTest, TheFirstVolleyEndsTheSearchUntilTheHeroStandsAgain) {
    Enter({kRailgun}, true);
    const auto dummy = Dummy(0, 30);
    RunFrames();
    EXPECT_EQ(Graph().Get<Ref<Object>>("target"), &dummy->Owner());
    ASSERT_TRUE(RunUntil([&] { return !Graph().Get<bool>("isUpdateTarget"); }, 0.5));
    EXPECT_EQ(Shots().size(), 1u) << "as the first volley leaves";
    RunFrames();
    // The volley starts the cool-down at about 2 seconds. Half a second later it reads about 1.5,
    // so it counts down in seconds.
    EXPECT_GT(Graph().Get<float>("attackCoolDown"), 1.9);
    EXPECT_EQ(Graph().Get<Ref<Object>>("target"), &dummy->Owner());
    RunSeconds(0.5);
    EXPECT_NEAR(Graph().Get<float>("attackCoolDown"), 1.5, 0.05);
    EXPECT_FALSE(Graph().Get<bool>("isUpdateTarget")) << "the volleys that follow do not ask again";

    PushStick(true);
    RunFrames(2);
    ASSERT_EQ(State(), "move");
    PushStick(false);
    RunFrames(2);
    EXPECT_TRUE(Graph().Get<bool>("isUpdateTarget"));
    // More than a second of the old cool-down was still to run when the hero moved off. A volley
    // within half a second of standing shows that it is not waited out, and the cool-down then
    // starts afresh.
    EXPECT_TRUE(RunUntil([&] { return !Graph().Get<bool>("isUpdateTarget"); }, 0.5));
    RunFrames();
    EXPECT_GT(Graph().Get<float>("attackCoolDown"), 1.9);
}

TEST_F(PlayerStatesTest, TheRailgunsHeatRidesOnItsMuzzleForAMoment) {
    Enter({kRailgun}, true);
    const Ref<Object> muzzle = m_player->GetShotPoint(0);
    Dummy(0, 40);
    // The effect is made a child of the muzzle, so a child count above zero tells that it has
    // appeared.
    ASSERT_TRUE(RunUntil([&] { return muzzle->ChildCount() > 0; }, 1));
    const Ref<Object> heat = &muzzle->Child(0);
    EXPECT_EQ(heat->Name(), "RailgunHeat");
    EXPECT_EQ(heat->Position(), muzzle->Position());
    RunSeconds(0.2);
    m_player->Agent()->Warp({20, 0, 0});
    RunFrames();
    EXPECT_NEAR(heat->Position().x, muzzle->Position().x, 0.01);
    // Being near the muzzle would prove little if the muzzle had not moved; past 15 shows that
    // both went along with the warp of 20.
    EXPECT_GT(heat->Position().x, 15);
    // The reference turns empty when the effect is destroyed.
    EXPECT_TRUE(RunUntil([&] { return !heat; }, 0.5));
}

TEST_F(PlayerStatesTest, TheCheersConfettiStaysWhereItWasThrown) {
    Enter();
    // Starts the clip on the animator itself, past the graph, so the confetti can come only from
    // the clip.
    m_player->GetAnimator()->CrossFade("victory", 0);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("Confetti")); }, 0.5));
    const Ref<Object> confetti = FindObject("Confetti");
    EXPECT_FALSE(OnPlayer(*confetti));
    const Vec3 thrown = confetti->Position();
    EXPECT_GT(thrown.y, 5) << "above the head";
    // The hero leaves while the confetti is in the air. Unlike the railgun's heat it has no tie to
    // the player, so it must not move at all.
    m_player->Agent()->Warp({30, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(confetti->Position(), thrown);
    EXPECT_TRUE(RunUntil([&] { return !confetti; }, 1.2));
}

/// The shipped first chapter's boss floor, won for real.
class PlayerRunEndTest : public AccountTest {
protected:
    // Looked up again on each call and dereferenced without a check, so it may be used only once
    // the battle has a player.
    PlayerBase& Player() const { return *PlayerBase::Main(); }
    std::string_view State() const { return Player().Fsm()->CurrentState(); }
};

TEST_F(PlayerRunEndTest, AWonRunTurnsTheHeroToTheCameraForACheer) {
    SceneLoadManager::Instance().LoadLobby(PANEL::MAIN);
    RunFrames(3);
    StartBattle(1, true, 50, false, false, false);
    ASSERT_TRUE(RunUntil([] { return RunRecord::BattleState() == eBATTLE_STATE::BATTLE; }));
    GameEdit::Get().isInvincibility = true;
    ASSERT_TRUE(RunUntil([] { return !MonsterBase::MonsterList().empty(); }, 10));
    // With monsters still alive the run must not count as won.
    RunSeconds(3);
    EXPECT_NE(State(), "exit");

    // Goes through a copy, because killing may change the live list while the loop is reading it.
    for (const Ref<MonsterBase>& monster : std::vector(MonsterBase::MonsterList())) monster->JustKilled();
    ASSERT_TRUE(RunUntil([&] { return State() == "exit"; }, 30));
    const Vec3 from = Player().Position();
    EXPECT_TRUE(RunUntil([&] { return State() == "clear"; }, 1));
    // Between "exit" and "clear" the hero travels about 10 units towards negative z, and ends up
    // facing that way.
    EXPECT_NEAR(from.z - Player().Position().z, 10, 1.5);
    EXPECT_NEAR(Player().Forward().z, -1, 0.01);

    RunFrames(2);
    EXPECT_EQ(Player().GetAnimator()->StateName(), "victory");
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("Confetti")); }, 1));
    EXPECT_TRUE(RunUntil([&] { return State() == "rest"; }, 2));
    // The cheer plays once: after another second the graph is still at rest and the body has gone
    // back to its idle clip.
    RunSeconds(1);
    EXPECT_EQ(State(), "rest");
    EXPECT_EQ(Player().GetAnimator()->StateName(), "idle");
    EXPECT_EQ(RunRecord::BattleState(), eBATTLE_STATE::EXIT);
}

} // namespace
} // namespace game

/*
 * Plays runs from the lobby to their end and checks what they pay, save and show. A test starts
 * with Start or StartSurvival, which wait for the fight and make the hero invincible. PlayUntil
 * then carries the run from floor to floor by killing monsters, closing popups and stepping into
 * exits, while Continue restarts the game in between. Results are read from RunRecord, the account
 * and the popups found in the scene.
 */
#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Chapter.h"
#include "account/missions/MissionManager.h"
#include "app/GameEdit.h"
#include "app/navigation/SceneLoadManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupBase.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/drops/DropGold.h"
#include "battle/drops/IngameDropManager.h"
#include "battle/survival/MapZoneSurvival.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "battleui/abilities/UIPopupLvup.h"
#include "battleui/pause/UIPopupPause.h"
#include "battleui/result/UIPopupBattleClear.h"
#include "battleui/result/UIPopupBattleResult.h"
#include "data/rows/StageRows.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "stage/CameraManger.h"
#include "support/AccountTest.h"
#include "units/monsters/MonsterBase.h"
#include "units/pets/PetBase.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"
#include "units/projectiles/BaseBullet.h"

namespace game {
namespace {

using namespace BattleManager;
using namespace GameManager;
using enum eBATTLE_STATE;

/// Whole runs through the shipped first chapter, with a player who wins every fight at once.
class RunTest : public AccountTest {
protected:
    // Long frames keep a run of fifty floors short: ten frames make a second.
    RunTest() { m_frameSeconds = 0.1; }

    void EnterLobby() {
        SceneLoadManager::Instance().LoadLobby(PANEL::MAIN);
        RunFrames(3);
    }
    // Invincibility is set once the fight is on, and again after each start or continue, so that
    // stray hits can't end a run or change the health a test compares.
    void AwaitFight() {
        ASSERT_TRUE(RunUntil([] { return RunRecord::BattleState() == BATTLE; }));
        RunFrames();
        GameEdit::Get().isInvincibility = true;
    }
    void Start(int zone = 0) {
        EnterLobby();
        StartBattle(1, true, zone, false, false, false);
        AwaitFight();
    }
    /// Kills the game, and takes the run up again.
    void Continue() {
        SaveAndRestart();
        EnterLobby();
        // The restarted game must still know of a run in progress, or there would be nothing to
        // take up.
        ASSERT_TRUE(RunRecord::BattleData().isBattle);
        ContinueBattle(true);
        AwaitFight();
    }
    /// Kills, closes popups and takes exits until `done` holds.
    bool PlayUntil(const std::function<bool()>& done) {
        // The condition is asked before anything is done in that frame, so a run that already
        // meets it is left as it is. The limit of 1500 seconds turns a stuck floor into a failure
        // instead of an endless test.
        return RunUntil(
            [&] {
                if (done()) return true;
                // Walks a copy, because a kill may change the monster list during the loop.
                for (const Ref<MonsterBase>& monster : std::vector(MonsterBase::MonsterList())) {
                    if (monster->IsAlive()) monster->JustKilled();
                }
                // At a tenth of a second per frame this closes popups once a second, which leaves
                // them time to open and lets a level's pick not block the run.
                if (Time::FrameCount() % 10 == 0) ClosePopups();
                // OpenExit gives nothing until the floor is won, so the hero stays put before
                // that.
                if (const auto exit = MapZoneManager::PlayZone()->OpenExit()) Player().Agent()->Warp(exit->Position());
                return false;
            },
            1500);
    }
    bool PlayTo(int zone) {
        return PlayUntil([zone] { return RunRecord::BattleData().playZoneIndex == zone; });
    }
    static void ClosePopups() {
        for (const Ref<UIPopupBase>& popup : FindComponents<UIPopupBase>()) popup->Hide();
    }
    // Sets the health directly, which ends the hero in spite of the invincibility set by
    // AwaitFight.
    void Die() {
        Player().SetHp(0);
        RunFrames();
    }
    // Looked up at every call, so that no test holds on to a player from before a restart.
    static PlayerBase& Player() { return *PlayerBase::Main(); }
};

TEST_F(RunTest, EveryFloorOfTheChapterEndsAndTheClearIsPaidOnce) {
    Start();
    const int goldBefore = ACCOUNT::Coin();
    std::set<eFLOOR_TYPE> passed;
    // The condition doubles as a recorder: it notes the kind of floor being played before it looks
    // for the end of the run.
    ASSERT_TRUE(PlayUntil([&] {
        passed.insert(RunRecord::Run().dataStage->m_ZoneType);
        return RunRecord::BattleState() == EXIT;
    })) << "stuck on floor "
        << RunRecord::BattleData().playZoneIndex;
    // Runs on past the exit, so that a second payment would show in the gold below.
    RunSeconds(5);

    EXPECT_EQ(passed.size(), 7);
    EXPECT_EQ(RunRecord::BattleData().playZoneIndex, 50);
    EXPECT_GT(RunRecord::BattleData().playerLevel, 10);
    EXPECT_GT(BattleRewards::GetCoinCount(), 2000);
    // The account must have grown by exactly the run's coins: 500 gold and a run of 2100 make
    // 2600, not 4700.
    EXPECT_EQ(ACCOUNT::Coin(), goldBefore + BattleRewards::GetCoinCount());
    EXPECT_TRUE(CHAPTER::IsClearNormal(1));
    EXPECT_EQ(CHAPTER::NewChapter(), 2);
    EXPECT_TRUE(Selection::IsClearStage(1, false));
}

TEST_F(RunTest, AKilledGameContinuesWithItsOrderZoneAbilitiesAndHealth) {
    Start();
    // MULTI is taken twice and HP_UP_L once, so after the restart MULTI must be at level 2 while
    // the list of learned abilities has three entries, one for each pick.
    for (const auto type : {eABILITY_TYPE::MULTI, eABILITY_TYPE::HP_UP_L, eABILITY_TYPE::MULTI})
        AbilityManager::Lvup(type);
    // Read after the health ability is taken, so the comparison below also proves that its effect
    // comes back.
    const int maxHp = Player().MaxHp();
    // An odd value well apart from full health, so that a silent heal on continuing can't pass
    // unnoticed.
    Player().SetHp(321);
    ASSERT_TRUE(PlayTo(1));
    const std::vector<int> order = RunRecord::BattleData().listStage;

    Continue();
    EXPECT_EQ(RunRecord::BattleData().listStage, order);
    // Zone 1 is the second entry of the saved order, counted from zero.
    EXPECT_EQ(MapZoneManager::PlayZone()->StageIndex(), order[1]);
    EXPECT_EQ(AbilityManager::GetLv(eABILITY_TYPE::MULTI), 2);
    EXPECT_EQ(RunRecord::GetLearnAbility().size(), 3);
    EXPECT_EQ(Player().MaxHp(), maxHp);
    EXPECT_EQ(Player().Hp(), 321);

    // Taking the run up saves it again, and that must not write the wounds off.
    Continue();
    EXPECT_EQ(Player().Hp(), 321);
}

TEST_F(RunTest, AnEventsItemDropsFromItsFirstDayToItsLastAcrossNewYear) {
    // The drop rate of 100 makes the outcome depend on the date alone, and 55 is the reward index
    // looked for below.
    WriteTable("Data_Event", "UniqueIndex,eventDataType,dateStart,dateEnd,eventItemIndex,dropRate,stageRewardIndex",
               {"7,1,2026-12-20,2027-01-10,31,100,55"});
    const std::pair<const char*, bool> days[] = {{"2026-12-19 23:00:00", false},
                                                 {"2026-12-20 00:30:00", true},
                                                 {"2027-01-01 12:00:00", true},
                                                 {"2027-01-10 23:00:00", true},
                                                 {"2027-01-11 00:30:00", false}};
    for (const auto& [day, drops] : days) {
        // Moves the clock to the listed day, counted from where the last round left it, and goes
        // online before the run starts.
        Skip(*Date::Parse(day) - m_clock->SystemDate());
        GoOnline();
        Start(1);
        ASSERT_TRUE(PlayTo(2)) << day;
        const auto& rewards = RunRecord::BattleData().get_reward;
        EXPECT_EQ(std::ranges::count(rewards, 55, &CDBBattle::JSONReward::uniqueIndex) > 0, drops) << day;
        // Turns the run down, so that the next day begins one of its own.
        ContinueBattle(false);
    }
}

TEST_F(RunTest, AnEliteFloorsNoMissRewardIsDrawnOnlyWithoutAHit) {
    // Floor 10 pays from group 11, and from group 13 for no miss.
    WriteTable("Data_Stage_Reward", "UniqueIndex,Group,ItemIndex,Chance,Count", {"1,11,1001,1,1", "2,13,20101,1,1"});
    for (const bool hit : {true, false}) {
        Start(10);
        ASSERT_TRUE(RunUntil([] { return !MonsterBase::MonsterList().empty(); }));
        RunSeconds(3);
        // The hero is invincible, so a hit is stood in for by raising the counter. It happens
        // after the monsters have come, and so counts as part of this floor's fight.
        if (hit) ++Player().damagedCount;
        ASSERT_TRUE(PlayTo(11));
        const auto& rewards = RunRecord::BattleData().get_reward;
        // Row 1 is owed in both rounds, exactly once. Row 2 must be there only in the round
        // without a hit.
        EXPECT_EQ(std::ranges::count(rewards, 1, &CDBBattle::JSONReward::uniqueIndex), 1) << hit;
        EXPECT_EQ(std::ranges::count(rewards, 2, &CDBBattle::JSONReward::uniqueIndex), hit ? 0 : 1) << hit;
        ContinueBattle(false);
    }
}

TEST_F(RunTest, ARunGoesOnPastWavesThatDrawNothingASpawnPointThatIsGoneNoBossAndBadGuides) {
    // Only the first floor's wave has a row, at a point that no zone has; every other wave, the boss's too, is empty.
    WriteTable("Data_Wave_Mon", "UniqueIndex,Group,RespawnGroup,MonsterIndex,SpawnPoint,Chance",
               {"1,1_first,1,slime,nowhere,1000"});
    // The stored guides break off in the middle of the JSON. Reading them has to fail quietly and
    // leave the run playable.
    Store::SetString("TUTORIAL_SceneBattleTutorials", "{\"list\":[{\"index\":");
    Start();
    ASSERT_TRUE(PlayUntil([] { return RunRecord::BattleState() == EXIT; }))
        << "stuck on floor " << RunRecord::BattleData().playZoneIndex;
    // Reaching floor 50 shows that an empty wave counts as won, even where the boss should have
    // stood.
    EXPECT_EQ(RunRecord::BattleData().playZoneIndex, 50);
    EXPECT_TRUE(CHAPTER::IsClearNormal(1));
}

TEST_F(RunTest, EachOfTheThreeRevivesWorksOnceAndTheFourthDeathIsTheLast) {
    Start(1);
    // The ability is the first of the three revives and works by itself: the state is REVIVE 1.5
    // seconds after the death and BATTLE again a second later.
    AbilityManager::Lvup(eABILITY_TYPE::REVIVE);
    Die();
    RunSeconds(1.5);
    EXPECT_EQ(RunRecord::BattleState(), REVIVE);
    RunSeconds(1);
    // Each round first checks that the revive before it gave back the fight and full health, then
    // dies and uses the next kind. The first round thus tests the ability's revive, and the second
    // the one paid in rubies.
    for (const auto paid : {eREVIVE_TYPE::CASH, eREVIVE_TYPE::ADS}) {
        EXPECT_EQ(RunRecord::BattleState(), BATTLE);
        EXPECT_EQ(Player().Hp(), Player().MaxHp());
        Die();
        EXPECT_EQ(RunRecord::BattleState(), DIE);
        BattleState::Revive(paid);
    }
    // With the three used up, the death leads straight to EXIT without stopping at DIE for an
    // offer.
    Die();
    RunFrames();
    EXPECT_EQ(RunRecord::BattleState(), EXIT);
    EXPECT_EQ(RunRecord::BattleData().fContinue, 3);
}

TEST_F(RunTest, GivingUpAsTheBossFallsPaysOnceAndClearsNothing) {
    Start(50);
    const int goldBefore = ACCOUNT::Coin();
    // A fixed count makes the payment known: the account must end up exactly 100 richer.
    BattleRewards::SetCoinCount(100);
    ASSERT_TRUE(PlayUntil([] { return MapZoneManager::PlayZone()->GetState() == ZoneState::BATTLE_END; }));
    RunSeconds(2);
    // The hero gives up after the boss has fallen but before the run counts as cleared.
    BattleState::SetState(DEFEAT2);
    RunSeconds(20);
    // Reviving and giving up once more after the run has ended must neither bring it back nor pay
    // the 100 again.
    BattleState::Revive(eREVIVE_TYPE::CASH);
    BattleState::SetState(DEFEAT2);
    RunFrames(2);
    EXPECT_EQ(RunRecord::BattleState(), EXIT);
    EXPECT_EQ(ACCOUNT::Coin(), goldBefore + 100);
    EXPECT_FALSE(Selection::IsClearStage(1, false));

    ExitBattle(PANEL::STAGE);
    RunFrames(3);
    // Leaving for the lobby has to reset the state, or the next run would begin from EXIT.
    EXPECT_EQ(RunRecord::BattleState(), READY);
}

TEST_F(RunTest, TheCameraClosesInOnTheCheeringHeroBeforeTheScreenDims) {
    Start(50);
    ASSERT_TRUE(PlayUntil([] { return RunRecord::IsCleared(); }));
    const Camera& lens = CameraManger::Instance()->BattleCamera().Lens();
    // Projects the hero's present position on each call, so both the hero's steps and the camera's
    // movement count.
    const auto onScreen = [&] {
        const Vec3 point = lens.WorldToScreen(Player().Position());
        return Vec2{point.x, point.y};
    };
    // Place and view size are taken at the moment of the clear, as the measure for what the camera
    // does next.
    const Vec2 heroAtClear = onScreen();
    const float viewAtClear = lens.OrthographicSize();
    const Ref<UIPopupBattleClear> popup = FindComponent<UIPopupBattleClear>();
    ASSERT_TRUE(popup);
    const Ref<Object> dim = popup->Owner().Find("dim");

    // While the hero walks out and cheers, nothing dims it, and it grows where it stands.
    RunSeconds(1.4);
    EXPECT_FALSE(dim->ActiveSelf());
    // A smaller orthographic size means a closer view: from 10 it must come down to 6, give or
    // take 0.1.
    EXPECT_NEAR(lens.OrthographicSize(), viewAtClear * 0.6f, 0.01f * viewAtClear);
    EXPECT_LT((onScreen() - heroAtClear).Length(), 4.0f) << "the hero left its place on the screen";
    // The dimming starts between 1.4 and 2.4 seconds after the clear, and the result follows it.
    RunSeconds(1);
    EXPECT_TRUE(dim->ActiveInHierarchy());
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<UIPopupBattleResult>()); }));
}

TEST_F(RunTest, TheSecondPetComesBackWithAContinuedRun) {
    EnterLobby();
    constexpr int kSprout = 40103;
    // The pet has to be equipped before the run starts. The ability then adds the second one.
    CDBItem::EquipItem(CDBItem::MakeNewItem(kSprout, 1, 0), eITEM_SLOT::PET);
    Start();
    AbilityManager::Lvup(eABILITY_TYPE::PET_DOUBLE);
    RunSeconds(1);
    ASSERT_EQ(FindComponents<PetBase>().size(), 2);

    // The saved run holds the ability, not the pet's object, so continuing must create the second
    // pet anew.
    Continue();
    RunSeconds(1);
    EXPECT_EQ(FindComponents<PetBase>().size(), 2);
}

TEST_F(RunTest, NothingOpensOverARunThatIsGivenUpBeforeItsFirstPick) {
    EnterLobby();
    StartBattle(1, true, 11, true, false, true);
    AwaitFight();
    // A level above 1 at the start means picks are still owed, without which the check below would
    // prove nothing.
    ASSERT_GT(RunRecord::BattleData().playerLevel, 1);
    BattleState::SetState(DEFEAT2);
    // Five seconds give a pick that was waiting its turn time to open over the ended run.
    RunSeconds(5);
    EXPECT_FALSE(PopupManager::IsActive<UIPopupLvup>());
}

/// The same, in survival.
class SurvivalTest : public RunTest {
protected:
    void StartSurvival() {
        EnterLobby();
        StartBattle(RunRecord::kSurvivalChapter, false, 0, false, false, true);
        AwaitFight();
    }
    // Dead monsters may still be in the scene for a while, so being found is not enough to count.
    static int Living() {
        return static_cast<int>(std::ranges::count_if(FindComponents<MonsterBase>(), &MonsterBase::IsAlive));
    }
};

TEST_F(SurvivalTest, ItShowsNoMissionsOfTheRunBefore) {
    // Whether the pause shows the missions' heading.
    const auto pauseHeadsMissions = [] {
        const Ref<UIPopupPause> pause = PopupManager::ActivePopup<UIPopupPause>();
        const bool shown = pause->Owner().Find("txtAchieveMission")->ActiveInHierarchy();
        pause->Hide();
        return shown;
    };
    Start(1);
    // A first mission of type 0 means there is none, so this makes sure the ordinary run really
    // had one to leave behind.
    ASSERT_NE(MissionManager::Instance().listActiveMisison().front().nType, 0);
    EXPECT_TRUE(pauseHeadsMissions());
    ExitBattle(PANEL::MAIN);
    StartSurvival();
    EXPECT_EQ(MissionManager::Instance().listActiveMisison().front().nType, 0);
    EXPECT_FALSE(pauseHeadsMissions());
}

TEST_F(SurvivalTest, ARunThatWasSavedByItsReviveContinuesAlive) {
    StartSurvival();
    Die();
    BattleState::Revive(eREVIVE_TYPE::CASH);
    // The run is saved after the hero died and was revived. Continuing must restore the health of
    // the revive and not that of the death.
    Continue();
    EXPECT_EQ(Player().Hp(), Player().MaxHp());
}

TEST_F(SurvivalTest, ALevelStopsTheGameForItsPickUnlessTheRunIsOver) {
    StartSurvival();
    // Gives just what the present level still needs, so exactly one pick is due and the game time
    // stops for it.
    BattleRewards::AddExp(static_cast<float>(BattleRewards::NeedExp()));
    EXPECT_EQ(Time::Scale(), 0);
    ClosePopups();
    EXPECT_EQ(Time::Scale(), 1);

    // The same gain after the defeat must open nothing.
    BattleState::SetState(DEFEAT2);
    BattleRewards::AddExp(static_cast<float>(BattleRewards::NeedExp()));
    EXPECT_FALSE(PopupManager::IsActive<UIPopupLvup>());
}

TEST_F(SurvivalTest, WavesKeepComingUntilTheyAreStopped) {
    StartSurvival();
    ASSERT_TRUE(RunUntil([] { return Living() > 0; }, 30));
    // New waves are stopped before the living are killed. In the other order one could still
    // arrive in between and spoil the count.
    FindComponent<MapZoneSurvival>()->StopRespawn();
    for (const Ref<MonsterBase>& monster : FindComponents<MonsterBase>()) monster->JustKilled();
    EXPECT_FALSE(RunUntil([] { return Living() > 0; }, 15));
}

TEST_F(SurvivalTest, NoMoreThanFiftyLiveHoweverManyWavesComeAtOnce) {
    StartSurvival();
    const Ref<MapZoneSurvival> zone = FindComponent<MapZoneSurvival>();
    // Stops the zone's own waves, so that only the twenty made here are counted.
    zone->StopRespawn();
    for (int i = 0; i < 20; ++i) zone->CreateWave();
    RunFrames(1);
    EXPECT_LE(Living(), 50);
    // The lower bound shows that the limit was really reached, and that the count is not low
    // merely because few monsters came.
    EXPECT_GE(Living(), 45);
}

TEST_F(SurvivalTest, AShotThatOutlivesItsMonsterLeavesACoinOfTheRun) {
    StartSurvival();
    ASSERT_TRUE(RunUntil([] { return Living() > 0; }, 30));
    const std::vector<Ref<MonsterBase>> monsters = FindComponents<MonsterBase>();
    const Ref<MonsterBase> shooter = *std::ranges::find_if(monsters, &MonsterBase::IsAlive);
    // The shot starts 60 to the hero's right and flies further right, so it can't end by hitting
    // the hero.
    const Vec3 away = Player().Position() + Vec3{60, 5, 0};
    const Ref<BaseBullet> shot = BaseBullet::Get(Template<>("Prefabs/MonsterShots/GoblinPebble"), away);
    shot->SetData({.owner = shooter, .dmg = 10, .dir = Vec3::Right});
    shooter->JustKilled();
    RunFrames(2);
    EXPECT_FALSE(shot->IsRunning());
    // The shooter's reference is still held, so its stage number can be read after its death. The
    // one piece of gold must be filed under that number, as a living monster's would be.
    EXPECT_EQ(IngameDropManager::GetItem<DropGold>(shooter->stageTableIdx).size(), 1u);
}

} // namespace
} // namespace game

/*
 * Checks the battle interface from outside: damage numbers, health bars, timer, pick-up toasts,
 * the stages saved after a run, and the shops. The tests call the same entry points as the game
 * does and then count the components found in the scene. FindComponents leaves hidden ones out
 * unless given Search::All, so comparing the two counts tells reuse from creation. Many effects
 * end with game time, so the seconds run between two steps are part of what is tested.
 */
#include "account/Account.h"
#include "account/Selection.h"
#include "app/popups/PopupManager.h"
#include "battle/BattleManager.h"
#include "battleui/hud/PanelBattleHud.h"
#include "battleui/hud/PanelBattleHud_Item.h"
#include "battleui/hud/UIBossHp.h"
#include "battleui/hud/UIDamageItem.h"
#include "battleui/hud/UIDamageManager.h"
#include "battleui/hud/UIMonsterHp.h"
#include "battleui/hud/UIMonsterHpManager.h"
#include "battleui/result/RunReport.h"
#include "battleui/supplies/UIPopupBattleSupplies.h"
#include "battleui/supplies/UIPopupDroneShop.h"
#include "common/abilities/AbilityDraw.h"
#include "common/icons/UIIconItem.h"
#include "data/TableManager.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "support/FieldTest.h"
#include "units/UnitEvents.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

class HudTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        m_interface = Template<>("UI/Battle/Interface").Instantiate();
        RunFrames();
    }

    /// Out of the player's range.
    static Ref<MonsterBase> Slime(int hp) {
        const Ref<MonsterBase> monster = MonsterBase::Create("slime", {190, 0, 190});
        // The data goes in before the monster is activated, so it is already at its HP when it
        // becomes active.
        monster->SetDataForce("slime", hp, 1);
        monster->SetActive(true);
        return monster;
    }

    Ref<Object> m_interface;
};

TEST_F(HudTest, AMonsterShowsThreeNumbersAtMostAndOthersHaveNoLimit) {
    for (int i = 0; i < 5; ++i) UIDamageManager::Show({}, i, false, 7);
    EXPECT_EQ(FindComponents<UIDamageItem>().size(), 3u);
    // Of the five numbers for id 7 three are left; the five for id 0, which has no limit, make it
    // 3 + 5 = 8.
    for (int i = 0; i < 5; ++i) UIDamageManager::Show({}, i, false, 0);
    EXPECT_EQ(FindComponents<UIDamageItem>().size(), 8u);

    RunSeconds(1.6);
    EXPECT_TRUE(FindComponents<UIDamageItem>().empty());
    // The eight numbers were hidden, not destroyed. This one takes one of them again, so the count
    // with hidden ones stays 8 and does not become 9.
    UIDamageManager::Show({}, 1, false, 7);
    EXPECT_EQ(FindComponents<UIDamageItem>(Search::All).size(), 8u);
}

TEST_F(HudTest, WhatAUnitTellsShowsOnceOnTheInterfaceThatServes) {
    m_player->Heal(5);
    EXPECT_EQ(FindComponents<UIDamageItem>().size(), 1u);

    // A newer interface takes over at once, though the older one lasts to the frame's end.
    const Ref<Object> newer = Template<>("UI/Battle/Interface").Instantiate();
    // Both interfaces exist at this point. If both still listened, this heal would add two numbers
    // and the count would be 3, not 2.
    m_player->Heal(5);
    EXPECT_EQ(FindComponents<UIDamageItem>().size(), 2u);
    UnitEvents::Get().monsterShown.Fire(Slime(100));
    RunFrames();
    EXPECT_EQ(FindComponents<UIMonsterHp>().size(), 1u);

    // The older interface does not come back when the newer one goes: it has ended by now, so
    // nothing is left to show a heal.
    newer->Destroy();
    RunFrames();
    m_player->Heal(5);
    EXPECT_TRUE(FindComponents<UIDamageItem>().empty());
}

TEST_F(HudTest, TheNumbersOfAVolleyStandApartAndTheirPlacesComeFree) {
    // The places are measured through Camera::Main, so the test needs a camera tagged as the main
    // one before it shows any number.
    const Ref<Object> eye = Object::Create("camera");
    eye->SetTag("MainCamera");
    eye->SetRotation(Quat::Euler(52, 0, 0));
    eye->AddComponent<Camera>()->SetOrthographicSize(80);
    const auto onScreen = [] {
        std::vector<Vec2> places;
        for (const Ref<UIDamageItem>& item : FindComponents<UIDamageItem>()) {
            // Dividing by the pixels per unit turns pixels into units, so the limits used in apart
            // do not depend on the size of the screen.
            const Vec3 point = Camera::Main()->WorldToScreen(item->Position()) / Camera::Main()->PixelsPerUnit();
            places.push_back({point.x, point.y});
        }
        return places;
    };
    // Two places clash only if they are near on both axes: 3 across and 6 down is far enough, 3
    // across and 4 down is not.
    const auto apart = [](const std::vector<Vec2>& places) {
        for (size_t i = 0; i < places.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                const Vec2 gap = places[i] - places[j];
                // A number of three figures is about 11 units wide and 5 high.
                if (std::abs(gap.x) < 7 && std::abs(gap.y) < 5) return false;
            }
        }
        return true;
    };
    // Id 0 has no limit, so all six numbers stay up and each needs a place of its own.
    for (int i = 0; i < 6; ++i) UIDamageManager::Show({}, 100 + i, false, 0);
    const std::vector<Vec2> volley = onScreen();
    EXPECT_EQ(volley.size(), 6u);
    EXPECT_TRUE(apart(volley));

    // A place is free again once its number has faded, before it is hidden.
    RunSeconds(1.6);
    UIDamageManager::Show({}, 1, false, 7);
    EXPECT_EQ(onScreen(), std::vector{volley.front()});
    RunSeconds(0.8);
    // After 0.8 s the first number has faded but is not hidden yet. The second therefore gets the
    // same place while both are still found.
    UIDamageManager::Show({}, 2, false, 7);
    ASSERT_EQ(onScreen().size(), 2u);
    EXPECT_EQ(onScreen()[0], onScreen()[1]);

    // Two monsters side by side keep out of each other's way too.
    RunSeconds(1.6);
    // Three is the limit for one monster, so none of these six replaces another and all must fit
    // at once.
    for (int i = 0; i < 3; ++i) {
        UIDamageManager::Show({}, 100 + i, false, 7);
        UIDamageManager::Show({3, 0, 0}, 100 + i, false, 8);
    }
    EXPECT_EQ(onScreen().size(), 6u);
    EXPECT_TRUE(apart(onScreen()));
}

TEST_F(HudTest, BigNumbersOfTwoMonstersSideBySideNeverTouch) {
    const Ref<Object> eye = Object::Create("camera");
    eye->SetTag("MainCamera");
    eye->SetRotation(Quat::Euler(52, 0, 0));
    eye->AddComponent<Camera>()->SetOrthographicSize(75);
    // Each text as the player sees it: where it stands now, and what its figures cover at the size that its opening pop
    // gives it, outlines aside. A world canvas draws a unit of its layout 90 / 720 world units wide; figures are about
    // 0.7 of a line high.
    struct Shown {
        Vec2 middle, size;
        std::string text;
    };
    const auto shown = [] {
        std::vector<Shown> texts;
        for (const Ref<UIDamageItem>& item : FindComponents<UIDamageItem>()) {
            if (item->Faded()) continue;
            const Ref<Label> label = item->Owner().Find("tm")->GetComponent<Label>();
            const Vec3 point =
                Camera::Main()->WorldToScreen(item->Position() + UIDamageItem::WorldStep(item->TextNow())) /
                Camera::Main()->PixelsPerUnit();
            const Vec2 measured = *label->Measure(1000);
            // 90 / 720 is 0.125, so a text measured as 100 wide at a local scale of 1 covers 12.5
            // world units.
            const float scale = 90.0f / 720 * label->Owner().LocalScale().x;
            texts.push_back({{point.x, point.y}, Vec2{measured.x, measured.y * 0.7f} * scale, label->Text()});
        }
        return texts;
    };
    // Two strong monsters, each hit three times in every volley, one of them critically, faster than numbers fade.
    int touching = 0, hidden = 0;
    // Starts high so that the first frame's count replaces it.
    size_t fewestShown = 100;
    std::string example;
    for (int volley = 0; volley < 24; ++volley) {
        // Collected before the volley: afterwards the new numbers would be among the unfaded, and
        // one that had been hidden would no longer be found.
        std::vector<Ref<UIDamageItem>> unfaded;
        for (const Ref<UIDamageItem>& item : FindComponents<UIDamageItem>()) {
            if (!item->Faded()) unfaded.push_back(item);
        }
        for (int shot = 0; shot < 3; ++shot) {
            UIDamageManager::Show({0, 0, 0}, 1200 + volley * 37 + shot, shot == 1, 7);
            UIDamageManager::Show({7, 0, 1}, 21000 + volley * 37 + shot, shot == 2, 8);
        }
        // None is put out of sight to make room before it fades; a monster's oldest is taken for its newest instead.
        hidden +=
            static_cast<int>(std::ranges::count_if(unfaded, [](const auto& item) { return !item->ActiveSelf(); }));
        for (int frame = 0; frame < 9; ++frame) {
            RunFrames(1);
            const std::vector<Shown> texts = shown();
            fewestShown = std::min(fewestShown, texts.size());
            for (size_t i = 0; i < texts.size(); ++i) {
                for (size_t j = 0; j < i; ++j) {
                    const Vec2 gap = texts[i].middle - texts[j].middle, reach = (texts[i].size + texts[j].size) / 2;
                    // Two boxes overlap when their centres are nearer than half their summed sizes
                    // on both axes. Widths of 10 and 14, for instance, need 12 between the
                    // centres. Edges that just meet are allowed.
                    if (std::abs(gap.x) >= reach.x || std::abs(gap.y) >= reach.y) continue;
                    ++touching;
                    // Keeps the first clash only, for the message of the failed check; touching
                    // goes on counting.
                    if (example.empty())
                        example = fmt::format("{} and {} in volley {}", texts[i].text, texts[j].text, volley);
                }
            }
        }
    }
    EXPECT_EQ(touching, 0) << example;
    EXPECT_EQ(hidden, 0);
    // Those of the latest volley at least are all shown.
    EXPECT_GE(fewestShown, 6u);
}

TEST_F(HudTest, AMonstersBarGoesAfterAnOverkillAndServesTheNext) {
    // The second round needs the first round's bar to be free again. The count after the loop
    // includes hidden bars, so 1 means that the same bar served both monsters.
    for (int round = 0; round < 2; ++round) {
        const Ref<MonsterBase> monster = Slime(100);
        UIMonsterHpManager::Show(monster);
        RunSeconds(1);
        EXPECT_EQ(FindComponents<UIMonsterHp>().size(), 1u);
        monster->SetHp(-50);
        RunSeconds(1);
        EXPECT_TRUE(FindComponents<UIMonsterHp>().empty());
    }
    EXPECT_EQ(FindComponents<UIMonsterHp>(Search::All).size(), 1u);
}

TEST_F(HudTest, TheBossBarCountsEarlierDamageAndNoOverkill) {
    const Ref<MonsterBase> first = Slime(1000), second = Slime(500);
    first->SetHp(900);
    // The damage done before the bar appears counts: 900 + 500 = 1400. The second monster's -300
    // then counts as 0, which leaves 900 and not 600. Without the first, only that 0 remains.
    PanelBattleHud::Instance()->ShowBossHp(true, {first, second});
    EXPECT_EQ(UIBossHp::BossHp()->GetHP(), 1400);
    second->SetHp(-300);
    EXPECT_EQ(UIBossHp::BossHp()->GetHP(), 900);
    UIBossHp::BossHp()->RemoveTarget(first);
    EXPECT_EQ(UIBossHp::BossHp()->GetHP(), 0);
}

TEST_F(HudTest, TheTimerFollowsTheLastOpenTimeMission) {
    const Ref<Label> timer = m_interface->Find("btnStar/txtTime")->GetComponent<Label>();
    const auto within = [](int seconds, bool isClear) {
        return BattleMission{.nType = MissionType::kWithinSeconds, .nCondition = seconds, .isClear = isClear};
    };
    // The open mission of 125 s sets the timer, so it starts at 02:05 and not at the 30 s of the
    // other open one. At 65 s, with 60 left, the colour has changed; at 125 s the label is hidden.
    PanelBattleHud::Instance()->SetMission({within(30, false), within(125, false), within(10, true)});
    PanelBattleHud::Instance()->SetTime(0);
    EXPECT_EQ(timer->Text(), "02:05");
    EXPECT_EQ(timer->GetColor(), Color::White);
    PanelBattleHud::Instance()->SetTime(65);
    EXPECT_NE(timer->GetColor(), Color::White);
    PanelBattleHud::Instance()->SetTime(125);
    EXPECT_FALSE(timer->ActiveSelf());
}

TEST_F(HudTest, PickUpsAreToldOfWhileThereIsRoomAndForTwoSeconds) {
    const Data_ItemRow& bow = *TableManager::_DATA_ITEM().GetRow(10102);
    const auto told = [] { return FindComponents<PanelBattleHud_Item>().size(); };
    // Counts the hidden toasts too, so this is how many pick-ups the panel can show at once.
    const size_t room = FindComponents<PanelBattleHud_Item>(Search::All).size();
    ASSERT_GT(room, 1u);
    PanelBattleHud::Instance()->AddItem(nullptr);
    EXPECT_EQ(told(), 0u);
    for (size_t i = 0; i < room; ++i) PanelBattleHud::Instance()->AddItem(&bow);
    EXPECT_EQ(told(), room);
    // One too many takes no toast over, nor keeps one longer.
    RunSeconds(1);
    // All toasts are still there at 1.9 s and none at 2.1 s. Had this pick-up restarted one of
    // them, that toast would have lasted until 3 s.
    PanelBattleHud::Instance()->AddItem(&bow);
    RunSeconds(0.9);
    EXPECT_EQ(told(), room);
    RunSeconds(0.2);
    EXPECT_EQ(told(), 0u);
}

TEST_F(HudTest, ARunRaisesTheBestStageOnlyPastItAndAlwaysSetsTheLast) {
    struct Case {
        std::string best;
        int chapter, zone;
        bool isClear;
        std::string bestAfter, lastAfter;
    };
    // A defeat counts the floor before the one it ended on, a clear the last floor.
    for (const auto& [best, chapter, zone, isClear, bestAfter, lastAfter] : {
             // Defeat in zone 7 gives floor 6; a clear gives floor 50 whatever the zone index.
             // Chapters are compared before floors, so 4_2 beats 3_10 while clearing chapter 2
             // does not. Floors are compared as numbers: 3_8 does not beat 3_10, although it would
             // in text order.
             Case{"", 1, 7, false, "1_6", "4_6"},
             Case{"3_10", 3, 9, false, "3_10", "4_8"},
             Case{"3_10", 3, 13, false, "3_12", "4_12"},
             Case{"3_10", 4, 3, false, "4_2", "4_2"},
             Case{"3_10", 2, 20, true, "3_10", "4_50"},
             Case{"3_10", 3, 20, true, "3_50", "4_50"},
         }) {
        Selection::SetSTAGE_HIGH(best);
        Selection::SetSelectChapter(chapter);
        RunRecord::BattleData().playZoneIndex = zone;
        // The last stage is written with this group, so it begins with 4 in each case, whichever
        // chapter was chosen. The best stage uses the chapter.
        RunRecord::BattleData().stageGroup = 4;
        ReportRunEnd(isClear);
        EXPECT_EQ(Selection::STAGE_HIGH(), bestAfter) << best << " after chapter " << chapter << " zone " << zone;
        EXPECT_EQ(Selection::STAGE_PREV(), lastAfter);
    }
}

TEST_F(HudTest, ADrawNeverRepeatsAndEndsWhenTheWeightsRunOut) {
    std::array<Data_AbilityRow, 3> rows;
    // Once drawn, this row has to leave the pool, since at 1000000 to 1 a repeat would be almost
    // certain. The third row has no weight, so asking for three yields two.
    rows[0].m_Percent = 1000000;
    rows[1].m_Percent = 1;
    const AbilityRows candidates{&rows[0], &rows[1], &rows[2]};
    EXPECT_THAT(DrawAbilities(candidates, 3), testing::UnorderedElementsAre(&rows[0], &rows[1]));
    // With 1 as the third argument the row without weight can be drawn as well, so all three come.
    EXPECT_THAT(DrawAbilities(candidates, 3, 1), testing::UnorderedElementsAreArray(candidates));
}

TEST_F(HudTest, SuppliesGiveTheThirdSlotToAPerfectClearOnlyIfThatHasAPrize) {
    Data_Stage_RewardRow ordinary, prize;
    ordinary.m_ItemIndex = 1001;
    prize.m_ItemIndex = 21;
    UIPopupBattleSupplies::Params params;
    // The flag alone changes nothing: while there is no rowNoMiss, the last icon stays at the
    // ordinary 1001. Once the prize is set, its 21 takes that slot.
    params.isNomiss = true;
    params.rowRewardList = {&ordinary, &ordinary, &ordinary};
    // Captures params by reference, so each call opens the popup with what params holds by then.
    const auto lastShown = [&] {
        return PopupManager::ActivePopup<UIPopupBattleSupplies>(params)
            ->Owner()
            .GetComponentsInChildren<UIIconItem>()
            .back()
            ->TableIdx();
    };
    EXPECT_EQ(lastShown(), 1001);
    params.rowNoMiss = &prize;
    EXPECT_EQ(lastShown(), 21);
}

TEST_F(HudTest, TheDroneSellsEachProductOnceAndOnlyForItsPrice) {
    const auto& table = TableManager::_DATA_DRONE_STAGESHOP();
    const auto& product = *std::ranges::find(table, 2, &Data_Drone_StageShopRow::m_itemtype);
    UIPopupDroneShop::Params params;
    // The same product stands on both sides, so this also shows that the two offers are sold
    // separately and not marked as sold by their index.
    params.products = {product.m_UniqueIndex, product.m_UniqueIndex};
    const auto shop = PopupManager::ActivePopup<UIPopupDroneShop>(params);
    RunFrames();
    const auto buy = [&](const char* side) {
        shop->Owner().Find(side)->GetComponentInChildren<Button>()->clicked.Fire();
    };
    const auto learned = [&] { return AbilityManager::GetLv(static_cast<eABILITY_TYPE>(product.m_ItemIndex)); };

    // For a price p the player has 2p - 1. Left leaves p - 1, so right is refused. One more makes
    // p, and left, already sold, takes none of it. Right then spends the last p, and with both
    // offers sold the shop closes.
    GameManager::ACCOUNT::SetCash(2 * product.m_PriceRuby - 1);
    buy("left");
    buy("right");
    GameManager::ACCOUNT::AddCash(1);
    buy("left");
    EXPECT_EQ(learned(), 1);
    EXPECT_TRUE(shop->IsShow());
    buy("right");
    EXPECT_EQ(learned(), 2);
    EXPECT_EQ(GameManager::ACCOUNT::CashTotal(), 0);
    EXPECT_FALSE(shop->IsShow());
}

} // namespace
} // namespace game

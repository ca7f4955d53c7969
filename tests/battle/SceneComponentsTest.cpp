/*
 * Checks small scene components by building templates around them and looking at the objects they
 * switch or turn. CheckStage is fed through the run's chapter and stage row, Rotate through the
 * time scale, and EffectAims through two plays of one effect.
 */
#include "battle/BattleManager.h"
#include "data/rows/StageRows.h"
#include "engine/core/Time.h"
#include "stage/effects/EffectManager.h"
#include "support/AccountTest.h"

namespace game {
namespace {

/// The small components that only content names.
class SceneComponentsTest : public AccountTest {};

TEST_F(SceneComponentsTest, CheckStageComparesTheRunWithItsOwnNumbers) {
    const auto passes = [this] {
        const Ref<Object> object = Build(R"xml(
            <Template>
              <BehaviourTree>
                <Call action="lamp.SetActive(true)">
                  <CheckStage chapterOperator="GREATER" compareChpater="3" stageOperator="LESS" compareStage="10"/>
                </Call>
              </BehaviourTree>
              <Object name="lamp" active="false"/>
            </Template>)xml");
        RunFrames(3);
        return object->Child(0).ActiveSelf();
    };
    // The chapter alone would pass, but without a stage row the check has to fail.
    RunRecord::BattleData().playChapter = 4;
    EXPECT_FALSE(passes()) << "outside a run";

    Data_StageRow stage;
    RunRecord::Run().dataStage = &stage;
    // Both comparisons are strict and must hold together: 4-9 passes, 3-9 fails as 3 is not
    // greater than 3, and 4-10 fails as 10 is not less than 10.
    for (const auto& [chapter, floor, expected] : {std::tuple(4, 9, true), {3, 9, false}, {4, 10, false}}) {
        RunRecord::BattleData().playChapter = chapter;
        stage.m_StageNum = floor;
        EXPECT_EQ(passes(), expected) << chapter << "-" << floor;
    }
    // The row is a local variable, so the run must let go of it before it goes out of scope.
    RunRecord::Run().dataStage = nullptr;
}

TEST_F(SceneComponentsTest, ASpinGoesByGameTime) {
    const Ref<Object> object = Build("<Template><Rotate/></Template>");
    RunSeconds(0.5);
    Time::SetScale(0);
    RunSeconds(0.5);
    // Half a second of turning gives about 50 degrees, and the half second at scale 0 must add
    // nothing.
    EXPECT_NEAR(object->Rotation().EulerAngles().y, 50, 4);
}

TEST_F(SceneComponentsTest, AimsShowInTurnAndAreResetForTheNextPlay) {
    WriteResource("Aims.xml", R"(
        <Template>
          <EffectAims fTime="1" listAim="aim" listEffect="blast"/>
          <Object name="aim" active="false"/>
          <Object name="blast" active="false"/>
        </Template>)");
    // The aim shows at 0.2 seconds, the blast at 0.4, and by 1.1 the effect is over. The second
    // play would find the blast already showing if the first had left it on.
    for (int play = 0; play < 2; ++play) {
        const Ref<EffectBase> effect = EffectManager::Play(Template<>("Aims"), Vec3::Zero);
        RunSeconds(0.2);
        EXPECT_TRUE(effect->Owner().Child(0).ActiveInHierarchy());
        EXPECT_FALSE(effect->Owner().Child(1).ActiveInHierarchy());
        RunSeconds(0.2);
        EXPECT_TRUE(effect->Owner().Child(1).ActiveInHierarchy());
        RunSeconds(0.7);
        EXPECT_FALSE(effect->IsAlive());
    }
}

} // namespace
} // namespace game

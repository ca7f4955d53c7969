/*
 * Gates a tree node by comparing the run's chapter and stage number with two configured values.
 * Each comparison has its own operator, and both must hold for the node to run.
 */
#include "battle/BattleManager.h"
#include "data/rows/StageRows.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"

namespace game {
namespace {

enum class CompareOperator { EQUAL, NOT_EQUAL, GREATER, GREATER_OR_EQUAL, LESS, LESS_OR_EQUAL };

// The names follow the enumerators one for one, so a new operator needs its name at the same
// position.
std::span<const std::string_view> EnumNames(CompareOperator) {
    static constexpr std::string_view kNames[] = {"EQUAL", "NOT_EQUAL",    "GREATER", "GREATER_OR_EQUAL",
                                                  "LESS",  "LESS_OR_EQUAL"};
    return kNames;
}

// The operator reads from left to right, so 3 GREATER 2 holds.
bool Holds(int left, CompareOperator comparison, int right) {
    switch (comparison) {
        case CompareOperator::EQUAL: return left == right;
        case CompareOperator::NOT_EQUAL: return left != right;
        case CompareOperator::GREATER: return left > right;
        case CompareOperator::GREATER_OR_EQUAL: return left >= right;
        case CompareOperator::LESS: return left < right;
        default: return left <= right;
    }
}

/// Lets a node of a monster's tree run only in some chapters and stages. Outside a run it never does.
class CheckStage final : public Decorator {
    REFLECT(CheckStage, Decorator);

protected:
    bool OnConditionCheck() override {
        const Data_StageRow* stage = RunRecord::Run().dataStage;
        // The null test comes first because the stage number is read through this pointer. With
        // chapter EQUAL 2 and stage GREATER_OR_EQUAL 5, stage 7 of chapter 2 passes and stage 7 of
        // chapter 3 does not.
        return stage && Holds(RunRecord::BattleData().playChapter, chapterOperator, compareChpater) &&
               Holds(stage->m_StageNum, stageOperator, compareStage);
    }

private:
    int compareChpater = 0, compareStage = 0;
    CompareOperator chapterOperator = CompareOperator::EQUAL, stageOperator = CompareOperator::EQUAL;
};

REGISTER(CheckStage, compareChpater, chapterOperator, compareStage, stageOperator);

} // namespace
} // namespace game

#pragma once

#include "common/rewards/UIPopupRewardGroup.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

struct Data_Stage_MissionRow;

/// The reward for the first clear of a stage, with its three missions.
class UIPopupRewardListFirst final : public UIPopupRewardGroup {
    COMPONENT(UIPopupRewardListFirst, UIPopupRewardGroup);

public:
    /// Show it only if this returns true.
    bool Set(const Data_Stage_MissionRow& row, bool isCanGet, GetCallback callback);

private:
    std::vector<Ref<Label>> textMission_front;
    std::vector<Ref<Object>> listStar;
};

} // namespace game

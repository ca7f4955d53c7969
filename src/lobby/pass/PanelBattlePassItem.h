#pragma once

#include "app/Prelude.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

namespace game {

class UIIconItem;
struct Data_BattlePass_GroupRow;

/// One tier of the pass. A tap on a reward collects it, if its track is open and the tier is reached.
class PanelBattlePassItem final : public Component {
    COMPONENT(PanelBattlePassItem, Component);

public:
    void SetData(const Data_BattlePass_GroupRow& row);
    void UpdateData();

private:
    void ShowTrack(int track, UIIconItem& icon);
    bool CanGet(int track) const;
    void EventGet(int track);

    Ref<UIIconItem> iconNormal, iconPremium, iconPremium2;
    Ref<Label> txtPoint;
    Ref<Slider> sldProgress;
    Ref<Object> goRewardON, goRewardOFF;

    const Data_BattlePass_GroupRow* m_row = nullptr;
};

} // namespace game

#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

class UIIconItem;
struct Data_DailyDungeonRow;

/// The card of a daily dungeon. Entering takes the price, counts the entry and starts the run.
class UIEventDungeon final : public Component {
    COMPONENT(UIEventDungeon, Component);

public:
    void Set(const Data_DailyDungeonRow& row);
    void OnClickEnter();
    void OnChargeEnergyComplete() { OnClickEnter(); }

protected:
    void OnStart() override;

private:
    /// If the player cannot pay, says so or offers energy.
    bool Pay(int grant, int amount);

    Ref<Label> txtTitle, txtDesc, txtOpenDay, txtRemainCount, txtStageCount, txtEnterButton, txtEnterCost, txtEnterLock;
    Ref<Image> imgFrame, iconEnterCostType;
    std::vector<Ref<UIIconItem>> iconRewards;
    Ref<Button> btnEnter, btnInfo;

    const Data_DailyDungeonRow* m_Row = nullptr;
    bool isLock = false;
};

} // namespace game

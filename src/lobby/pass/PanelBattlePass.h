#pragma once

#include "app/navigation/PanelLobby.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class PanelBattlePassItem;

/// The season's tiers, with their free and premium rewards.
class PanelBattlePass final : public PanelLobby {
    COMPONENT(PanelBattlePass, PanelLobby);

public:
    void UpdateData();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnShow() override;

private:
    Ref<Button> btnBuy, btnBack, btnInfo, btnInfoClose;
    Ref<Label> txtRemainTime, txtPointCount;
    Ref<Object> tsmContent, goInfo;
    Template<PanelBattlePassItem> itemOrigin;

    /// One for each tier, in the table's order.
    std::vector<Ref<PanelBattlePassItem>> m_Items;
};

} // namespace game

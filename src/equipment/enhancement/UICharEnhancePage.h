#pragma once

#include "account/CDBCharEnhance.h"
#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
class Toggle;
} // namespace engine

namespace game {

class StatusInfo;
class UIIconItem;
struct Data_Char_EnhanceGroupRow;

/// Rolls all stats of a category anew, for a price. The player then keeps the whole roll or drops it; the price stays
/// paid either way.
class UICharEnhancePage final : public Component {
    COMPONENT(UICharEnhancePage, Component);

public:
    enum class eStep { READY, RESULT };

    /// Drops a roll that is waiting for its answer.
    void Show();

    void OnClickEnhance();
    /// Opens the guide to whichever cost is short.
    void OnClickEnhanceLock();
    void OnClickApply();
    void OnClickCancel();

    // `id` is a grant. `CheckSpend` tells the player what is short.
    static bool CheckSpendNonePopup(int id, int count);
    static bool CheckSpend(int id, int count);
    static void SpendItem(int id, int count);

    /// After each paid roll.
    Callback<> m_Enhance;

protected:
    void OnStart() override;

private:
    /// Null if the category cannot be enhanced.
    const Data_Char_EnhanceGroupRow* GroupRow() const;
    void OnClickMenu(CDBCharEnhance::eCategory category);
    void SetPage(eStep step);
    void SetCurrentStatus();
    void SetEnhanceInfoStatus();
    void SetRandomStatus();
    void SetSpendItem();
    void CalPlayerHaveCore();

    /// In the order of the categories.
    std::vector<Ref<Toggle>> tgEnhanceMenus;
    /// The parts of the page that belong to one step.
    std::vector<Ref<Object>> goReady, goResult;
    std::vector<Ref<StatusInfo>> txtCurStatus, txtEnhanceInfoStatus, txtRandomStatus;
    Ref<Button> btnCurStatusInfo, btnEnhance, btnEnhanceLock, btnApply, btnCancel;
    Ref<UIIconItem> iconMaterial01, iconMaterial02;
    Ref<Label> txtPlayerHaveCore;
    Color betterColor, worseColor;

    eStep m_Step = eStep::READY;
    CDBCharEnhance::eCategory m_CurCategory = CDBCharEnhance::eCategory::ATTACK;
    CDBCharEnhance::Values m_RandomValue;
};

} // namespace game

#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class UIPopupSpecialPackageDetailItem;

/// The board of the daily package's rewards. Showing it to an owner pays every day that is due.
class UIPopupSpecialPackageDetail final : public UIPopupBase {
    COMPONENT(UIPopupSpecialPackageDetail, UIPopupBase);

public:
    /// For the shown board, right after the purchase: it starts blank, and ticks the paid days off a moment later.
    void FirstOpen();

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override;
    void OnLocalize() override;

private:
    void ShowDays(bool withTicks);
    void TickOffSoon();
    Task coTickOff();

    Ref<Label> txtTitle, txtDesc, txtTerms;
    Ref<Button> btnClose;
    std::vector<Ref<UIPopupSpecialPackageDetailItem>> listItem;

    /// It cannot be closed until the days just paid are ticked off.
    bool isItemCheck = false;
};

} // namespace game

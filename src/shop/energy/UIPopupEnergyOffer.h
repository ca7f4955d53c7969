#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_Shop_EnergyRow;

/// Sells energy for rubies, dearer with each purchase of the day, and gives some for a few ads a day. The day's counts
/// are stored, and so shared by the popups of this kind.
class UIPopupEnergyOffer : public UIPopupBase {
    COMPONENT(UIPopupEnergyOffer, UIPopupBase);

public:
    static int CalcBuyPrice();

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    /// After either offer has given its energy, before the popup hides.
    virtual void OnEnergyGained() {}

private:
    void WatchAd();
    void Buy();
    void Grant(const Data_Shop_EnergyRow& offer);

    Ref<Button> btnX, btnB, btnA;
    Ref<Label> txtAdGet, txtAdRemain, txtCashReward, txtCashPrice, txtAdReward;
};

} // namespace game

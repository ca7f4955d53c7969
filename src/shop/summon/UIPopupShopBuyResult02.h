#pragma once

#include "account/Grant.h"
#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class UIShopBuyResultItem;

/// Shows what a summon gave. It cannot be closed for its first seconds.
class UIPopupShopBuyResult02 final : public UIPopupBase {
    COMPONENT(UIPopupShopBuyResult02, UIPopupBase);

public:
    struct Params : IParams {
        std::vector<GameManager::TotalItem> itemList;
    };

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override;

private:
    Task coOfferExit();

    std::vector<Ref<UIShopBuyResultItem>> itemList;
    Ref<Button> btnExit, btnSkip;

    Params m_params;
    /// The real clock when it was shown.
    double fTime = 0;
    /// `OnHide` also runs for a popup that was never shown.
    bool m_wasShown = false;
};

} // namespace game

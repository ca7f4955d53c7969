#pragma once

#include "account/events/CDBDron.h"
#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class UIIconList;

/// What the drone brought back. Closing it leads to the drone's screen.
class PopupDronResult final : public UIPopupBase {
    COMPONENT(PopupDronResult, UIPopupBase);

public:
    /// Before it is shown.
    void Set(const std::vector<DronRewardData>& list);

protected:
    void OnStart() override;
    void OnShow(const IParams*) override { m_wasShown = true; }
    void OnHide() override;

private:
    Ref<Button> btnBack;
    Ref<UIIconList> tsmContent;
    /// The lobby hides every popup as it starts, which must not change the panel.
    bool m_wasShown = false;
};

} // namespace game

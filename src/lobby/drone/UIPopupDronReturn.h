#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// Asks whether to call the drone home for some tickets.
class UIPopupDronReturn final : public UIPopupBase {
    COMPONENT(UIPopupDronReturn, UIPopupBase);

public:
    /// An empty label stands for the usual word. Gives nothing if the scene lacks the popup.
    static Ref<UIPopupBase> ShowYN(const std::string& title, const std::string& message, int ticketCost,
                                   Callback<bool> eve, const std::string& yStr = {}, const std::string& nStr = {});

protected:
    void OnStart() override;

private:
    Ref<Button> btnY, btnN;
    Ref<Label> txtY, txtN, txtTitle, txtMessage, txtTicketNum;
    Callback<bool> m_onAnswer;
};

} // namespace game

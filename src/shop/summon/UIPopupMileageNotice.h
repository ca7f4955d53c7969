#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// A question whose yes costs rubies: that button shows a ruby beside its label.
class UIPopupMileageNotice final : public UIPopupBase {
    COMPONENT(UIPopupMileageNotice, UIPopupBase);

public:
    /// An empty label stands for the usual word. Gives nothing if the scene has no such popup.
    static Ref<UIPopupBase> ShowYN(const std::string& title, const std::string& message, Callback<bool> eve,
                                   const std::string& yStr, const std::string& nStr);
    void SetYN(const std::string& title, const std::string& message, Callback<bool> eve, const std::string& yStr,
               const std::string& nStr);

protected:
    void OnStart() override;

private:
    void Answer(bool yes);

    Ref<Button> btnY, btnN;
    Ref<Label> txtY, txtN, txtTitle, txtMessage;

    Callback<bool> m_onAnswer;
};

} // namespace game

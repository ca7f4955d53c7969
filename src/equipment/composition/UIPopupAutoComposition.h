#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// Asks before every three of a kind are composed.
class UIPopupAutoComposition final : public UIPopupBase {
    COMPONENT(UIPopupAutoComposition, UIPopupBase);

public:
    /// `isWarning` says that enchanted items are among them. An empty label stands for the usual word.
    static Ref<UIPopupAutoComposition> ShowYN(const std::string& title, bool isWarning, Callback<bool> eve,
                                              const std::string& yStr = {}, const std::string& nStr = {});

protected:
    void OnStart() override;

private:
    void Answer(bool yes);

    Ref<Button> btnY, btnN;
    Ref<Label> txtTitle, txtMessage, txtWarning;

    Callback<bool> m_answer;
};

} // namespace game

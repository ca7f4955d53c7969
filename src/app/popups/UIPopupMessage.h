#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// The common message box, with an OK button or with Yes and No. An empty label stands for the usual word. The answer
/// is given before the box hides, and a new message replaces a shown one, whose answer then never comes.
class UIPopupMessage final : public UIPopupBase {
    COMPONENT(UIPopupMessage, UIPopupBase);

public:
    // Through the scene's registry. They give nothing if it has no message box.
    static Ref<UIPopupBase> ShowOK(const std::string& message);
    static Ref<UIPopupBase> ShowOK(const std::string& title, const std::string& message, Callback<> eve = {},
                                   const std::string& okStr = {});
    static Ref<UIPopupBase> ShowYN(const std::string& title, const std::string& message, Callback<bool> eve,
                                   const std::string& yStr = {}, const std::string& nStr = {});

    // For a scene without a registry.
    void SetOK(const std::string& title, const std::string& message, Callback<> eve = {},
               const std::string& okStr = {});
    void SetYN(const std::string& title, const std::string& message, Callback<bool> eve, const std::string& yStr = {},
               const std::string& nStr = {});

    /// The message shown last.
    const std::string& Message() const;
    /// Whether the tap is on one of its buttons.
    bool Holds(const Button& button) const;

protected:
    void OnStart() override;

private:
    void Present(const std::string& title, const std::string& message, bool asks);
    void Answer(bool yes);
    void Acknowledge();

    Ref<Button> btnY, btnN, btnOK;
    Ref<Label> txtY, txtN, txtOK;
    Ref<Label> txtTitle, txtMessage;

    Callback<bool> _EeventClickYN;
    Callback<> _EeventClickOK;
};

} // namespace game

#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// Asks for consent to what the game stores. Agreeing is remembered; closing is not.
class UIPopupGDPR : public UIPopupBase {
    COMPONENT(UIPopupGDPR, UIPopupBase);

public:
    static bool IsAgreed();

    /// For the form with a single text.
    void Set(const std::string& title, const std::string& body, const std::string& agree);

protected:
    void OnStart() override;

    Ref<Label> txtTitle, txtAgree;

private:
    OptionalRef<Label> txtBody;
    Ref<Button> btnAgree, btnClose;
};

} // namespace game

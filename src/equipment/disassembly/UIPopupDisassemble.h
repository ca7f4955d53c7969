#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// Asks before items are taken apart.
class UIPopupDisassemble final : public UIPopupBase {
    COMPONENT(UIPopupDisassemble, UIPopupBase);

public:
    using UIPopupBase::Show;
    /// `cb` runs on Yes.
    void Show(Callback<> cb, int count);

protected:
    void OnStart() override;

private:
    void Confirm();

    Ref<Button> btnY, btnN;
    Ref<Label> txtCount;

    Callback<> m_confirmed;
};

} // namespace game

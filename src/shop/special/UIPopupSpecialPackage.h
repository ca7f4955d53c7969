#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// Advertises the package that pays a reward a day.
class UIPopupSpecialPackage final : public UIPopupBase {
    COMPONENT(UIPopupSpecialPackage, UIPopupBase);

public:
    /// True once a day, online: asking uses the day's turn up.
    static bool isAvailable();

protected:
    void OnStart() override;

private:
    Ref<Label> txtTitle, txtDesc;
    Ref<Button> btnDetail, btnClose;
};

} // namespace game

#pragma once

#include "equipment/items/UIPopupItemNavigation.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// Explains the thing that the guide beneath it is about.
class UIPopupItemNavigationHelp final : public UIPopupBase {
    COMPONENT(UIPopupItemNavigationHelp, UIPopupBase);

public:
    struct Params : IParams {
        eITEM_NAVIGATION_TYPE navigationType{};
    };

protected:
    void OnShow(const IParams* p) override;

private:
    void Explain(std::string titleKey, std::string textKey);

    Ref<Label> txtTitle, txtMessage;
};

} // namespace game

#pragma once

#include "app/popups/UIPopupBase.h"
#include "common/abilities/AbilityDraw.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class UIAbilityFace;

/// In the lobby: the abilities that a cleared chapter has added to the level-ups.
class UIPopupNewAbility final : public UIPopupBase {
    COMPONENT(UIPopupNewAbility, UIPopupBase);

public:
    struct Params : IParams {
        AbilityRows list;
    };

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    Ref<Button> btnExit;
    std::vector<Ref<UIAbilityFace>> iconList;
};

} // namespace game

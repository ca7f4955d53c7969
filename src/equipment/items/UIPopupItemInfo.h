#pragma once

#include "account/CDBItem.h"
#include "app/popups/UIPopupBase.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

/// Describes one stack of a material.
class UIPopupItemInfo final : public UIPopupBase {
    COMPONENT(UIPopupItemInfo, UIPopupBase);

public:
    struct Params : IParams {
        ItemPtr itemData;
    };

protected:
    void OnShow(const IParams* p) override;

private:
    Ref<Image> imgIcon;
    Ref<Label> txtName, txtComment, txtCount;
};

} // namespace game

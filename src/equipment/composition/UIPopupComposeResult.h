#pragma once

#include "account/CDBItem.h"
#include "app/popups/UIPopupBase.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class UIIconItem;

/// Another view of a composition: the top level and the main stat, before and after. No flow opens it at present.
class UIPopupComposeResult final : public UIPopupBase {
    COMPONENT(UIPopupComposeResult, UIPopupBase);

public:
    struct Params : IParams {
        ItemPtr prevItemData, itemData;
    };

protected:
    void OnShow(const IParams* p) override;

private:
    Ref<UIIconItem> icon;
    Ref<Label> txtName, txtGrade, txtMaxLvBefore, txtMaxLvAfter, txtStat, txtStatBefore, txtStatAfter;
};

} // namespace game

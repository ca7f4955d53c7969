#pragma once

#include "account/CDBItem.h"
#include "equipment/items/UIPopupItemCard.h"

namespace game {

/// What the results of an enchant and of a composition share: the card of the better item, and a chime.
class UIPopupItemGain : public UIPopupItemCard {
    COMPONENT(UIPopupItemGain, UIPopupItemCard);

public:
    /// Shows `result`, and the stats in which it beats `prev`.
    void SetComposition(const ItemPtr& prev, const ItemPtr& result);
    /// Plays the chime.
    void OnFinishedTween();

protected:
    void OnShow(const IParams* p) override;
    void OnLocalize() override;

private:
    Ref<Label> txtLocContent;
};

} // namespace game

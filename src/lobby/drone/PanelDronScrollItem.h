#pragma once

#include "lobby/drone/PanelDronChangeItem.h"

namespace game {

/// One row of the drone's path: an odd chapter on the left, or an even one on the right.
class PanelDronScrollItem final : public Component {
    COMPONENT(PanelDronScrollItem, Component);

public:
    /// Above the rows that `parent` already has.
    static Ref<PanelDronScrollItem> Create(Ref<Object> parent);

    void Set(int chapter, PanelDronChangeItem::SelectCallback cb);
    /// The side that is in use.
    Ref<PanelDronChangeItem> Item() const { return leftItem->ActiveSelf() ? leftItem : rightItem; }

private:
    Ref<PanelDronChangeItem> leftItem, rightItem;
};

} // namespace game

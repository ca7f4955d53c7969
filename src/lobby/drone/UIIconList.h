#pragma once

#include "app/Prelude.h"

namespace game {

class UIIconAssets;
class UIIconItem;

/// Fills its object, a row or a grid, with item icons, which it reuses from one filling to the next.
class UIIconList final : public Component {
    COMPONENT(UIIconList, Component);

public:
    /// Hides them all.
    void Clear();
    /// Shows one more, for the caller to set.
    UIIconItem& Add();

private:
    Asset<UIIconAssets> iconAssets;
    std::vector<Ref<UIIconItem>> m_icons;
    size_t m_shown = 0;
};

} // namespace game

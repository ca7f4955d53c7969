#pragma once

#include "app/Prelude.h"

namespace engine {
struct Style;
}

namespace game {

class UIIconCharacter;
class UIIconItem;
class UIIconMaterials;

/// The templates of the icon widgets, and the frames of the grades. The shipped one is Assets/Icons.
class UIIconAssets final : public AssetRecord {
    REFLECT(UIIconAssets, AssetRecord);

public:
    // Each makes a new icon under `parent`.
    Ref<UIIconItem> GetItem(Ref<Object> parent) const;
    Ref<UIIconMaterials> GetMaterial(Ref<Object> parent) const;
    Ref<UIIconCharacter> GetCharacter(Ref<Object> parent) const;

    /// The first for a grade that has none.
    const Style* GetBG(int grade) const;

private:
    Template<> iconItem, iconMaterial, iconCharacter;
    std::vector<const Style*> gradeFrames;
};

} // namespace game

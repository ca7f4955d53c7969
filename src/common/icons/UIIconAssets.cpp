/*
 * Makes icons from their templates and picks the frame for a grade. Each getter returns the
 * template's component of its own kind, so a template must carry that component.
 */
#include "common/icons/UIIconAssets.h"

#include "common/icons/UIIconCharacter.h"
#include "common/icons/UIIconItem.h"
#include "common/icons/UIIconMaterials.h"
#include "engine/content/Register.h"
#include "engine/ui/UiCodecs.h"

namespace game {

REGISTER(UIIconAssets, iconItem, iconMaterial, iconCharacter, gradeFrames);

Ref<UIIconItem> UIIconAssets::GetItem(Ref<Object> parent) const {
    return iconItem.Instantiate(parent)->GetComponent<UIIconItem>();
}

Ref<UIIconMaterials> UIIconAssets::GetMaterial(Ref<Object> parent) const {
    return iconMaterial.Instantiate(parent)->GetComponent<UIIconMaterials>();
}

Ref<UIIconCharacter> UIIconAssets::GetCharacter(Ref<Object> parent) const {
    return iconCharacter.Instantiate(parent)->GetComponent<UIIconCharacter>();
}

const Style* UIIconAssets::GetBG(int grade) const {
    // With five frames, grades -1 and 7 both get frame 0. An empty list makes the lookup throw.
    return gradeFrames.at(grade >= 0 && grade < std::ssize(gradeFrames) ? grade : 0);
}

} // namespace game

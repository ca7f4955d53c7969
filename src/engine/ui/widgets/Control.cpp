/*
 * Works out whether a control answers, from its own flag and the groups above, and tells
 * subclasses through `OnRestyle` when flag or style is set.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/ui/UiCodecs.h"
#include "engine/ui/layout/Group.h"

namespace engine {

REGISTER(Control, style, interactable, SetInteractable);

bool Control::Interactable() const {
    for (Ref<Object> object = &Owner(); object; object = object->Parent()) {
        const auto group = object->GetComponent<Group>();
        // A disabled group has no say.
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return interactable;
}

void Control::SetInteractable(bool answers) {
    // Only its own flag changes, so a group above may still hold it back.
    interactable = answers;
    OnRestyle();
}

void Control::SetStyle(const Style& newStyle) {
    style = &newStyle;
    OnRestyle();
}

void Control::OnLoaded(Loader&) {
    GetRect().SetDefaultSize(style->size);
}

} // namespace engine

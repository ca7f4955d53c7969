/*
 * Looks the key up anew on each activation, and so overwrites what was written since the last.
 */
#include "app/widgets/UITextLocalize.h"

#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UITextLocalize, strBody, txtBody);

void UITextLocalize::OnActivated() {
    txtBody->SetText(STR::To(strBody));
}

} // namespace game

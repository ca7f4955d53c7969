/*
 * Opens and hides popups by their class, looking them up in the list that the current manager
 * gathered when it woke. Without a manager, opening gives an empty reference and hiding does
 * nothing.
 */
#include "app/popups/PopupManager.h"

#include "engine/content/Register.h"

namespace game {
namespace {

struct Current {
    Ref<PopupManager> instance;
};

void OpenPopup(std::string_view popup) {
    // Relies on CheckPopupName having turned away unknown names, since the result of the lookup is
    // dereferenced directly.
    PopupManager::Open(*TypeInfo::Find(popup), nullptr);
}

void CheckPopupName(std::string_view popup, Loader& loader) {
    const TypeInfo* type = TypeInfo::Find(popup);
    if (!type || !type->IsA(UIPopupBase::StaticType())) loader.Fail(fmt::format("{} is not a popup class", popup));
}

} // namespace

REGISTER(PopupManager);
REGISTER_COMMAND(OpenPopup, OpenPopup, CheckPopupName);

void PopupManager::OnWake() {
    // The manager that woke last is the one the static methods use.
    State<Current>().instance = this;
    m_queue = Owner().GetComponentsInChildren<UIPopupBase>(Search::All);
}

Ref<UIPopupBase> PopupManager::Find(const TypeInfo& type) {
    const Ref<PopupManager> instance = State<Current>().instance;
    if (!instance) return {};
    for (const Ref<UIPopupBase>& popup : instance->m_queue) {
        // The class must match exactly: a popup isn't found under the name of its base class.
        if (popup && &popup->Type() == &type) return popup;
    }
    return {};
}

Ref<UIPopupBase> PopupManager::Open(const TypeInfo& type, const UIPopupBase::IParams* p) {
    const Ref<UIPopupBase> popup = Find(type);
    if (popup) popup->Show(p);
    return popup;
}

void PopupManager::HideAll() {
    const Ref<PopupManager> instance = State<Current>().instance;
    if (!instance) return;
    for (const Ref<UIPopupBase>& popup : instance->m_queue) {
        // Entries whose popup is gone are skipped.
        if (popup) popup->RunHook("Hide", [&] { popup->Hide(); });
    }
}

} // namespace game

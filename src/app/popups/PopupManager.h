#pragma once

#include "app/popups/UIPopupBase.h"

namespace game {

/// Knows the popups below it, and finds one by its exact class. The one that woke last serves the static calls, which
/// give nothing and do nothing when there is no registry or it has no such popup.
class PopupManager final : public Component {
    COMPONENT(PopupManager, Component);

public:
    /// Shows the popup of class T.
    template <class T>
    static Ref<T> ActivePopup() {
        return Open(T::StaticType(), nullptr).template As<T>();
    }
    template <class T>
    static Ref<T> ActivePopup(const UIPopupBase::IParams& p) {
        return Open(T::StaticType(), &p).template As<T>();
    }
    /// Finds it without showing it.
    template <class T>
    static Ref<T> Get() {
        return Find(T::StaticType()).template As<T>();
    }
    template <class T>
    static Ref<UIPopupBase> GetPopup() {
        return Find(T::StaticType());
    }
    template <class T>
    static bool IsActive() {
        const Ref<UIPopupBase> popup = GetPopup<T>();
        return popup && popup->IsShow();
    }
    /// Runs `Hide` on every popup, shown or not.
    static void HideAll();

    static Ref<UIPopupBase> Find(const TypeInfo& type);
    static Ref<UIPopupBase> Open(const TypeInfo& type, const UIPopupBase::IParams* p);

protected:
    void OnWake() override;

private:
    std::vector<Ref<UIPopupBase>> m_queue;
};

} // namespace game

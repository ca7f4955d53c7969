#pragma once

#include <memory>

#include "app/Prelude.h"

namespace game {

/// A dialog. Popups are placed in a scene below its `PopupManager`, and are shown and hidden, never created.
class UIPopupBase : public Component {
    COMPONENT(UIPopupBase, Component);

public:
    /// What a popup is shown with. One that takes something nests a `struct Params : IParams` of its own.
    struct IParams {
        virtual ~IParams() = default;
    };

    /// Activates the object, then runs `OnLocalize` and `OnShow`, also if it is already shown.
    virtual void Show(const IParams* p = nullptr);
    /// Deactivates the object, then runs `OnHide` and `OnCloseFX`, also if it was never shown or has never woken.
    void Hide();
    bool IsShow() const { return ActiveInHierarchy(); }

protected:
    /// `p` may be null, and does not outlive the call: copy what is needed, as `KeepParams` does.
    virtual void OnShow(const IParams* p) {}
    virtual void OnHide() {}
    /// Writes the texts that the layout does not bind to a key.
    virtual void OnLocalize() {}
    virtual void OnCloseFX();

    /// Copies `p` into `kept` if it is of that kind. Returns whether it was.
    template <class Params>
    static bool KeepParams(const IParams* p, Params& kept) {
        const auto* params = dynamic_cast<const Params*>(p);
        if (params) kept = *params;
        return params != nullptr;
    }
};

} // namespace game

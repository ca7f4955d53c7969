#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

enum class eABILITY_TYPE;

/// A learned ability in the pause popup's list.
class UIPopupPauseAbilityItem final : public Component {
    COMPONENT(UIPopupPauseAbilityItem, Component);

public:
    /// Leaves it unmarked.
    void Set(eABILITY_TYPE type, Callback<eABILITY_TYPE> cb);
    /// Marks it if that is its ability.
    void IsSelect(eABILITY_TYPE type) { goCheck->SetActive(type == m_type); }

protected:
    void OnStart() override;

private:
    Ref<Object> goCheck;
    Ref<Button> btnAbility;

    eABILITY_TYPE m_type{};
    Callback<eABILITY_TYPE> m_cbSelect;
};

} // namespace game

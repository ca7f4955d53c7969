#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

struct Data_AbilityRow;

/// An entry of the free pick's list. It shows its ability, and can be tapped, a second after it is set.
class UISkillAbility final : public Component {
    COMPONENT(UISkillAbility, Component);

public:
    /// Until then it shows the picture of `decoy`.
    void Set(const Data_AbilityRow& row, const Data_AbilityRow& decoy, Callback<const Data_AbilityRow&> eve);
    void SetImage();
    /// Marks it if that is its row.
    void isSelect(const Data_AbilityRow* row) { goSelect->SetActive(row && row == m_row); }
    void ShowLock(bool locked) { goLock->SetActive(locked); }

protected:
    void OnStart() override;

private:
    Task coReveal();

    Ref<Button> btnSkill, btnLock;
    Ref<Object> goSelect, goLock;

    const Data_AbilityRow* m_row = nullptr;
    Callback<const Data_AbilityRow&> m_eve;
};

} // namespace game

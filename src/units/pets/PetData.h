#pragma once

#include "app/Prelude.h"

namespace game {

/// On a pet's model: what it fires, and from where.
class PetData final : public Component {
    COMPONENT(PetData, Component);

public:
    Template<> templateAttack01, templateAttack02;
    /// The sound key of the first attack; may be empty.
    std::string strSound;
    Ref<Object> tsmAtk;
    /// Handed to the pet's tree as "mind", by which it may choose a way of fighting for this model.
    int mind = 0;
};

} // namespace game

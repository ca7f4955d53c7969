#pragma once

#include "app/Prelude.h"

namespace game {

/// Its children are the places where a zone's monsters appear. Wave rows name them.
class SpawnSystem final : public Component {
    COMPONENT(SpawnSystem, Component);

public:
    /// The first child of that name, if there is one.
    Ref<Object> GetChild(std::string_view name) const;
};

} // namespace game

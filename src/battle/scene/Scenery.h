#pragma once

#include "app/Prelude.h"

namespace engine {
class Model;
class ModelRenderer;
} // namespace engine

namespace game {

/// Shows the model of this name from the nearest `MapTheme` above it.
class Scenery final : public Component {
    COMPONENT(Scenery, Component);

public:
    using Requires = ModelRenderer;

    /// The theme's model of its piece; null where no theme is above it. Read before it wakes too.
    const Model* Piece() const;

protected:
    void OnWake() override;

private:
    std::string piece;
};

} // namespace game

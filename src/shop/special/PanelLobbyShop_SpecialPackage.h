#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// The card of the package that pays a reward a day.
class PanelLobbyShop_SpecialPackage final : public Component {
    COMPONENT(PanelLobbyShop_SpecialPackage, Component);

public:
    /// The package's small print, a line for each rule.
    static std::string Terms();

    void Show();

protected:
    void OnStart() override;

private:
    Ref<Label> txtTitle, txtDesc, txtTerms, txtPrice;
    Ref<Button> btnBuy, btnDetail;
};

} // namespace game

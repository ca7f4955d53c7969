#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

/// The card of a costume.
class PanelLobbyShop_Avatar final : public Component {
    COMPONENT(PanelLobbyShop_Avatar, Component);

public:
    /// The title of a seasonal one says when its sale ends.
    enum class eAvatarType { GLOBAL, XMAS };

    void Show();

    /// Its key in Data_Shop_Ruby.
    std::string TableName;

protected:
    void OnStart() override;

private:
    void Buy();

    eAvatarType avatarType = eAvatarType::GLOBAL;
    Ref<Image> icon;
    Ref<Label> txtTitle, txtDesc01, txtDesc02, txtPrice;
    Ref<Button> btnBuy;
};

constexpr auto EnumNames(PanelLobbyShop_Avatar::eAvatarType) {
    return std::to_array<std::string_view>({"GLOBAL", "XMAS"});
}

} // namespace game

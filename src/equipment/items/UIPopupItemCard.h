#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

class UIIconAssets;
struct Data_ItemRow;

/// What the popups about one piece of equipment share: its picture, name, grade, enchant level and stats.
class UIPopupItemCard : public UIPopupBase {
    COMPONENT(UIPopupItemCard, UIPopupBase);

protected:
    void OnWake() override;
    void ShowCard(const Data_ItemRow& row, int enchant, std::string_view stats);

private:
    Asset<UIIconAssets> iconAssets;
    Ref<Button> btnClose;
    Ref<Image> imgIcon, imgGrade;
    Ref<Label> txtName, txtGrade, txtEnchant, txtComment;
};

} // namespace game

#pragma once

#include "common/icons/UIIcon.h"
#include "data/TableEnums.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

/// An item or a currency in the frame of its grade, with its count or enchant level and the marks of its state.
class UIIconItem final : public UIIcon {
    COMPONENT(UIIconItem, UIIcon);

public:
    using UIIcon::SetData;
    /// Hides the mark of being worn.
    void SetData(int itemId, int count, bool isHideCount) override;
    /// A picture that is no item.
    void SetData(const std::string& path, int grade);
    void Refresh() override;

    void ShowSelect(bool tf) override;
    void ShowLock(bool tf) override;
    void ShowNew(bool tf) override { goNew->SetActive(tf); }
    bool ShowComposeOn(bool tf) override;
    /// Only if the item is worn.
    void ShowEquip(bool tf) override;

    void EventClick() { _EventClick(this); }
    Callback<Ref<UIIconItem>> _EventClick;

private:
    struct UITypeIcon {
        Ref<Object> go;
        eITEM_TYPE type{};
        FIELDS(go, type)
    };

    void ShowPicture(const std::string& path, int grade, eITEM_TYPE type);
    bool CanCompose() const;

    Ref<Image> imgIcon, imgGrade;
    Ref<Label> txtCnt, txtEquip;
    Ref<Object> goSelect, goLock, goNew, goCompose, goEquip, goTypeBG;
    std::vector<UITypeIcon> listTypeIcon;
};

} // namespace game

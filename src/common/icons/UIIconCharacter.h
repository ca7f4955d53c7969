#pragma once

#include "common/icons/UIIcon.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

struct Data_CharacterRow;

/// An entry of the character list.
class UIIconCharacter final : public UIIcon {
    COMPONENT(UIIconCharacter, UIIcon);

public:
    using UIIcon::SetData;
    /// `itemId` is a key of the character table.
    void SetData(int itemId, int count, bool isHideCount) override;
    void Refresh() override {}
    /// May be null.
    const Data_CharacterRow* DataRow() const { return dataRow; }

    void ShowSelect(bool tf) override;
    void ShowLock(bool tf) override;

    void EventClick() { _EventClick(this); }
    Callback<Ref<UIIconCharacter>> _EventClick;

protected:
    void OnStart() override;

private:
    Ref<Image> imgIcon;
    Ref<Label> txtLv;
    Ref<Object> goSelect, goLock, goReadyLvUp;
    Ref<Button> btnSelect;

    const Data_CharacterRow* dataRow = nullptr;
};

} // namespace game

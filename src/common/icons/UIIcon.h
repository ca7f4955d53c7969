#pragma once

#include "app/Prelude.h"

namespace game {

class CDBItem;
class UIIconAssets;

/// The base of the small widgets by which lists show an item, a currency or a character.
class UIIcon : public Component {
    COMPONENT(UIIcon, Component);

public:
    /// Shows an id of the item or grant table.
    virtual void SetData(int itemId, int count, bool isHideCount) = 0;
    void SetData(int itemId, int count);
    /// Stands for that item from now on, also after a later call with an id.
    void SetData(std::shared_ptr<CDBItem> item);
    /// Writes the item's count again.
    virtual void Refresh() = 0;

    /// May be null.
    const std::shared_ptr<CDBItem>& ItemData() const { return itemData; }
    int TableIdx() const { return tableidx; }
    int ItemCount() const { return itemcount; }

    bool IsSelect() const { return m_isSelect; }
    bool IsLock() const { return m_isLock; }
    virtual void ShowSelect(bool tf) { m_isSelect = tf; }
    virtual void ShowLock(bool tf) { m_isLock = tf; }
    virtual void ShowNew(bool tf) {}
    /// Marks an item of which there are enough to compose. Returns whether it did.
    virtual bool ShowComposeOn(bool tf) { return false; }
    virtual void ShowEquip(bool tf) {}

    /// A scale. The templates are made for 1, at which they fill a cell of 124.
    void SetSize(float f) { Owner().SetLocalScale({f, f, 1}); }
    void SetAnchor(Vec2 min, Vec2 max);
    void SetAlpha(float f);

protected:
    Asset<UIIconAssets> iconAssets;
    std::shared_ptr<CDBItem> itemData;
    int tableidx = 0;
    int itemcount = 0;

private:
    bool m_isSelect = false;
    bool m_isLock = false;
};

} // namespace game

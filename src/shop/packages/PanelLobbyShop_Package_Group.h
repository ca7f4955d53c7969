#pragma once

#include "shop/packages/ClassPackage.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

class PanelLobbyShop_Package_Item;
struct Data_Shop_RubyRow;

/// A card that shows one package of a list, and sells it.
class PanelLobbyShop_Package_Group : public Component {
    COMPONENT(PanelLobbyShop_Package_Group, Component);

public:
    /// `cbBuy` gets the name of a package that has been bought.
    virtual void Set(const PackageList& listPackage, Callback<std::string> cbBuy);

protected:
    void OnStart() override;
    /// Does nothing for a position past the list.
    void ShowPackage(size_t index);

    Ref<Label> txtDesc, txtPrice, txtFakePrice, textPackageName;
    Ref<Button> btnBuy;

    PackageList m_listPackage;
    std::shared_ptr<ClassPackage> m_package;

private:
    const Data_Shop_RubyRow* Product() const;
    void UpdateItemList();
    void OnClickBuy();

    Ref<Image> imgPackage;
    std::vector<Ref<PanelLobbyShop_Package_Item>> listUI;

    Callback<std::string> m_cbBuy;
};

} // namespace game

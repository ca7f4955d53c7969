#pragma once

#include "app/Prelude.h"
#include "app/Singleton.h"

namespace game {

struct Data_Shop_RubyRow;

/// Hands out the store's products. There is no payment step: the game takes no money.
class IAPManager final : public SingletonDontDestroyed<IAPManager> {
    COMPONENT(IAPManager, SingletonDontDestroyed<IAPManager>);

public:
    /// A product row's `m_type`.
    enum ProductType { kRubies = 1, kPackage, kBattlePass, kSpecialPackage, kAdRemoval, kBundle };

    /// The one way from a card to its product, and the place where billing would go. `cb` gets the row's `m_name`
    /// once the contents are given. Does nothing for a null product.
    static void HandOver(const Data_Shop_RubyRow* product, Callback<std::string> cb = {});

    /// `productName` is a store id. One without a row is ignored.
    void OnSuccessful(const std::string& productName);

protected:
    void OnWake() override;

private:
    /// By store id.
    std::map<std::string, const Data_Shop_RubyRow*> dicRubby;
    Callback<std::string> m_cb;
};

} // namespace game

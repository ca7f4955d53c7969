#pragma once

#include "app/Prelude.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"

namespace game {

struct Data_Shop_BoxItemRow;
struct Data_Shop_RubyRow;

/// What the sections of the shop do alike.
namespace Till {

/// Tells the player if they have fewer.
bool RequireRubies(int price);
/// For a table that lacks the row a section is made of.
void ReportMissingRow();

/// What the store's catalogue asks for a product, if it can be reached and has it.
std::optional<std::string> CataloguePrice(const Data_Shop_RubyRow* product);
/// That, or else `fallback` written as a price.
std::string PriceText(const Data_Shop_RubyRow* product, const std::string& fallback);

/// Draws from a group of Data_Shop_BoxItem by weight, each draw independent of the others.
std::vector<const Data_Shop_BoxItemRow*> Draw(int group, int count);
/// "Gold x1500".
std::string NameWithCount(int grant, int count);
/// "You received Gold x1500.": the one way the shop tells what a purchase gave.
std::string ReceivedText(int grant, int count);

bool IsInventoryFull();
void UpdateLobbyBadges();
/// Tells the analytics what was bought, and how the buyer stands.
void ReportPurchase(int grant);

} // namespace Till

} // namespace game

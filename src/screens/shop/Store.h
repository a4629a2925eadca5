#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"

// What the two shops share. A purchase is credited by FinanceManager, from the product that the store names.

namespace qm {

/// The store's price text, or the catalogue's when it has none.
std::string priceOf(std::string_view sku, std::string_view cataloguePrice);

/// Hands a product to the store, unless an earlier one is paid and not yet credited.
void startPurchase(std::string_view sku);

/// What the analytics events begin with, by the argument "gototype".
std::string eventPrefixOf(const Args& args);

}  // namespace qm

#pragma once
// The card of a contact's page: its tax number under the book's label for it, how to reach it,
// its payment terms, its price list (customers only), when it was created and its notes.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/price_list.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace oz::accounting {

// The name of the contact's price list, or "Standard prices" without one or when it is gone.
[[nodiscard]] QString contactCardPriceList(const Contact &contact, const std::vector<PriceList> &priceLists);

// `taxNumberLabel`: the regime's ("TRN", "VAT number"); none while the settings load.
[[nodiscard]] QWidget *contactCard(const Contact &contact, const std::optional<QString> &taxNumberLabel,
                                   const std::vector<PriceList> &priceLists);

} // namespace oz::accounting

#pragma once
// How the line editors (documents, quotes) offer a line's choices: a product as "SKU · Name"
// with its kind and price beneath, what a chosen product writes into the description, and the
// tax codes of the tax column, "None" first.
//
//   picker.labelOf = &productChoiceLabel;
//   m_tax->setItems(taxCodeChoices(taxCodes, line.taxCodeId), line.taxCodeId.value_or(QString()));
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/money.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

[[nodiscard]] QString productChoiceLabel(const Product &product);
// "Stock item · AED 250.00 / each": the purchase price for a purchase, else the sale price.
[[nodiscard]] QString productChoiceSubtitle(const Product &product, const Money &money, bool purchase);
// "Name – Description", or the name alone.
[[nodiscard]] QString productLineDescription(const Product &product);
// ("", "None"), then every active code and `current` whatever its state, as "SR 5%" (a code at
// 0 % alone), keyed by id.
[[nodiscard]] std::vector<std::pair<QString, QString>> taxCodeChoices(const std::vector<TaxCode> &codes,
                                                                      const std::optional<QString> &current);

} // namespace oz::accounting

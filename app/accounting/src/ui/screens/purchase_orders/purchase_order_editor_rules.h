#pragma once
// How the order editor reads its rows. A row counts when it has a product, a description or
// a unit price; the others are blank and dropped. A counted row with a product or a price is
// an item line; one with only a description is a note, sent with quantity 0 and price 0
// whatever its quantity field shows. Commas in numbers are grouping and are ignored; a unit
// price keeps up to six decimals of a minor unit.
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/purchase_order_intents.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct OrderLineTexts {
    std::optional<QString> productId;
    std::optional<QString> taxCodeId;
    std::optional<QString> accountId; // kept from a loaded line, never edited
    QString description;
    QString quantity = QStringLiteral("1");
    QString unit;
    QString unitPrice;

    friend bool operator==(const OrderLineTexts &, const OrderLineTexts &) = default;
};

[[nodiscard]] bool isCountedLine(const OrderLineTexts &texts);
[[nodiscard]] bool isItemLine(const OrderLineTexts &texts);
// `text` in major units as minor units of a currency with `decimals`, to millionths; 0 when
// it is no number ("12.3456" with 2 decimals: 1234.56; "1,234.5": 123450).
[[nodiscard]] double orderUnitPriceMinor(const QString &text, int decimals);
// The counted rows, in order, as the order sends them.
[[nodiscard]] std::vector<PurchaseOrderLineInput> orderLineInputs(const std::vector<OrderLineTexts> &rows, const Money &money);
// A whole number of days, 0 when the text is not one.
[[nodiscard]] qint64 orderPaymentTerms(const QString &text);

} // namespace oz::accounting

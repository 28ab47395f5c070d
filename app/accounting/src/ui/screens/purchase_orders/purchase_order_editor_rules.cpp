/*
 * Turns the texts typed in the order editor into the values sent to the server. Unreadable numbers
 * become 0 instead of raising an error, so nothing here tells the user about them.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_rules.h"

#include "accounting/src/domain/parse_number.h"

#include <cmath>

namespace oz::accounting {

// The quantity is left out of the test because it starts as "1" and would make every untouched row
// count.
bool isCountedLine(const OrderLineTexts &texts)
{
    return texts.productId || !texts.description.trimmed().isEmpty() || !texts.unitPrice.trimmed().isEmpty();
}

bool isItemLine(const OrderLineTexts &texts)
{
    return isCountedLine(texts) && (texts.productId || !texts.unitPrice.trimmed().isEmpty());
}

double orderUnitPriceMinor(const QString &text, int decimals)
{
    const std::optional<double> major = parseNumber(text);
    if (!major)
        return 0;
    // Scaling before rounding keeps six decimals: "0.123456789" with 2 decimals becomes
    // 12345678.9, rounds to 12345679 and returns 12.345679.
    const double millionths = std::round(*major * std::pow(10.0, decimals) * 1'000'000.0);
    return millionths / 1'000'000.0;
}

std::vector<PurchaseOrderLineInput> orderLineInputs(const std::vector<OrderLineTexts> &rows, const Money &money)
{
    std::vector<PurchaseOrderLineInput> inputs;
    inputs.reserve(rows.size());
    for (const OrderLineTexts &row : rows) {
        if (!isCountedLine(row))
            continue;
        const bool item = isItemLine(row);
        inputs.push_back({.productId = row.productId,
                          .description = row.description.trimmed(),
                          .quantityOrdered = item ? parseNumber(row.quantity).value_or(0) : 0,
                          .unit = row.unit.trimmed(),
                          .unitPriceMinor = item ? orderUnitPriceMinor(row.unitPrice, money.decimals()) : 0,
                          .taxCodeId = row.taxCodeId,
                          .accountId = row.accountId});
    }
    return inputs;
}

qint64 orderPaymentTerms(const QString &text)
{
    bool read = false;
    // The whole text must be a number: " 30 " gives 30, but "30 days" and "14.5" give 0.
    const qint64 days = text.trimmed().toLongLong(&read);
    return read ? days : 0;
}

} // namespace oz::accounting

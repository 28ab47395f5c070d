/*
 * Turns each order line into a row of cells and hands all rows to one panel. orderLinesPanel sets
 * the columns and calls orderLineCells for each line, which looks up the product and tax code by
 * id and blanks the figures of a note line. Cells and columns are matched by position alone, so a
 * change to one list needs the same change in the other.
 */
#include "accounting/src/ui/screens/purchase_orders/order_lines.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/unit_price_text.h"
#include "accounting/src/ui/kit/ac_tone.h"
#include "accounting/src/ui/kit/amount.h"
#include "accounting/src/ui/screens/trade/trade_fields.h"
#include "accounting/src/ui/screens/trade/trade_lines_panel.h"
#include "core/theme/accounting_tokens.h"

#include <QLabel>

namespace oz::accounting {
namespace {

// In full once all came, in the warning's colour while some did, muted while none did.
QLabel *orderReceivedCell(const PurchaseOrderLine &line)
{
    // The order of the tests matters: full receipt is tried first, so the second test only sees
    // lines that are short. With 10 ordered, 10 or 12 received is positive, 4 is a warning and 0
    // is neutral. An item line with 0 ordered and 0 received passes the first test and counts as
    // positive.
    const AcTone tone = line.quantityReceived >= line.quantityOrdered ? AcTone::positive
                        : line.quantityReceived > 0                  ? AcTone::warning
                                                                     : AcTone::neutral;
    // The style function captures the tone by value, so it keeps no reference to the line.
    return tradeLineText(QStringLiteral("received"), formatQuantity(line.quantityReceived), true, [tone] {
        const QColor color = tone == AcTone::neutral ? AcText::muted().color : AcToneColors::of(tone).color;
        return AcTextStyle{type::ac::button(), color};
    });
}

std::vector<QWidget *> orderLineCells(const PurchaseOrderLine &line, const OrderLinesValues &values)
{
    const std::optional<Product> product = tradeFind(values.products, line.productId);
    const bool note = isNoteLine(line);
    const std::optional<TaxCode> code = tradeFind(values.taxCodes, line.taxCodeId);
    // The code found by id wins; failing that, the text stored on the line itself is shown, and
    // with neither the cell is empty.
    const QString taxCode = code ? code->code : line.taxCode.value_or(QString());
    // A note line gets empty texts rather than fewer cells, which keeps its later cells under
    // their own headers.
    return {tradeLineItem(product),
            tradeLineDescription(line.description, product, [note] { return note ? AcText::muted() : AcText::amount(); }, 2),
            tradeLineText(QStringLiteral("ordered"), note ? QString() : tradeLineQuantity(line.quantityOrdered, line.unit), true),
            note ? tradeLineText(QStringLiteral("received"), QString()) : orderReceivedCell(line),
            tradeLineText(QStringLiteral("unitPrice"), note ? QString() : formatUnitPrice(values.money, line.unitPriceMinor), true),
            tradeLineText(QStringLiteral("taxCode"), taxCode, false, &AcText::muted),
            tradeLineText(QStringLiteral("amount"), note ? QString() : amountText(values.money, line.amountMinor, false), true)};
}

} // namespace

QWidget *orderLinesPanel(const OrderLinesValues &values)
{
    std::vector<std::vector<QWidget *>> rows;
    for (const PurchaseOrderLine &line : values.lines)
        rows.push_back(orderLineCells(line, values));
    return new TradeLinesPanel({.name = QStringLiteral("orderLines"),
                                .rowName = QStringLiteral("orderLine"),
                                .columns = tradeLinesColumns({.item = 3, .description = 6},
                                                             {{.header = QStringLiteral("Ordered"), .flex = 2},
                                                              {.header = QStringLiteral("Received"), .flex = 2},
                                                              {.header = QStringLiteral("Unit price"), .flex = 2}},
                                                             values.taxLabel),
                                .subtitle = tradeLinesCount(qsizetype(values.lines.size()))},
                               std::move(rows));
}

} // namespace oz::accounting

#include "accounting/src/ui/screens/purchase_orders/order_lines.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/unit_price_text.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_table.h"

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

AcCell orderLineBlank()
{
    return AcCell{.kind = AcCellKind::text};
}

std::vector<AcColumn<PurchaseOrderLine>> orderLineColumns(const OrderLinesValues &values)
{
    const QHash<QString, Product> products = values.products;
    const QHash<QString, TaxCode> taxCodes = values.taxCodes;
    const Money money = values.money;
    const auto productOf = [products](const PurchaseOrderLine &line) -> std::optional<Product> {
        return line.productId && products.contains(*line.productId) ? std::optional(products.value(*line.productId)) : std::nullopt;
    };
    return {
        {.label = QStringLiteral("Item"), .flex = 3, .cell = [productOf](const PurchaseOrderLine &line) {
             const std::optional<Product> product = productOf(line);
             return product ? AcCell::text(product->sku).bolder() : orderLineBlank();
         }},
        {.label = QStringLiteral("Description"), .flex = 6, .cell = [productOf](const PurchaseOrderLine &line) {
             const std::optional<Product> product = productOf(line);
             const QString text = line.description && !line.description->isEmpty() ? *line.description : product ? product->name : QString();
             if (text.isEmpty())
                 return orderLineBlank();
             return isNoteLine(line) ? AcCell::muted(text) : AcCell::text(text);
         }},
        {.label = QStringLiteral("Ordered"), .numeric = true, .cell = [](const PurchaseOrderLine &line) {
             if (isNoteLine(line))
                 return orderLineBlank();
             return AcCell::text((formatQuantity(line.quantityOrdered) + QLatin1Char(' ') + line.unit.value_or(QString())).trimmed());
         }},
        {.label = QStringLiteral("Received"), .numeric = true, .cell = [](const PurchaseOrderLine &line) {
             if (isNoteLine(line))
                 return orderLineBlank();
             const AcCell cell = AcCell::text(formatQuantity(line.quantityReceived)).bolder();
             if (line.quantityReceived >= line.quantityOrdered)
                 return cell.inTone(AcTone::positive);
             if (line.quantityReceived > 0)
                 return cell.inTone(AcTone::warning);
             return AcCell::muted(formatQuantity(line.quantityReceived)).bolder();
         }},
        {.label = QStringLiteral("Unit price"), .numeric = true, .cell = [money](const PurchaseOrderLine &line) {
             return isNoteLine(line) ? orderLineBlank() : AcCell::text(formatUnitPrice(money, line.unitPriceMinor));
         }},
        {.label = values.taxLabel, .cell = [taxCodes](const PurchaseOrderLine &line) {
             if (line.taxCodeId && taxCodes.contains(*line.taxCodeId))
                 return AcCell::muted(taxCodes.value(*line.taxCodeId).code);
             return line.taxCode ? AcCell::muted(*line.taxCode) : orderLineBlank();
         }},
        {.label = QStringLiteral("Amount"), .numeric = true, .cell = [money](const PurchaseOrderLine &line) {
             return isNoteLine(line) ? orderLineBlank() : AcCell::amount(money, line.amountMinor);
         }},
    };
}

} // namespace

OrderLines::OrderLines(OrderLinesValues values, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderLines"));
    auto *table = new AcTable<PurchaseOrderLine>(orderLineColumns(values), {.shrinkWrap = true, .showCount = false});
    table->setObjectName(QStringLiteral("orderLinesTable"));
    table->setRows(values.lines);
    const int count = int(values.lines.size());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new AcPanel({.title = QStringLiteral("Line items"),
                                   .subtitle = QString::number(count) + (count == 1 ? QStringLiteral(" line") : QStringLiteral(" lines")),
                                   .child = table,
                                   .insets = {}}));
}

} // namespace oz::accounting

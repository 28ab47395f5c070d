/*
 * Holds the pricing page's calculations and wording as functions of their arguments, with no state
 * between calls. The adjustment texts share one signed form and treat 0 as a case of its own.
 * Prices come in as whole minor units and pass through double only for a ratio or a product. The
 * picker filters copy the matching records and keep their order.
 */
#include "accounting/src/ui/screens/pricing/pricing_rules.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/parse_number.h"

#include <QStringList>

#include <cmath>

namespace oz::accounting {
namespace {

// Adds only the plus; the sign of a negative percentage is left to formatPercent.
QString signedAdjustment(double percent)
{
    return (percent > 0 ? QStringLiteral("+") : QString()) + formatPercent(percent);
}

} // namespace

QString adjustmentLongText(double percent)
{
    if (percent == 0)
        return QStringLiteral("Fixed prices only");
    return QStringLiteral("Unlisted items at ") + signedAdjustment(percent) + QStringLiteral(" on the standard price");
}

QString adjustmentShortText(double percent)
{
    if (percent == 0)
        return QStringLiteral("Fixed prices");
    return signedAdjustment(percent) + QStringLiteral(" on standard");
}

QString noExplicitPricesMessage(double percent)
{
    if (percent == 0)
        return QStringLiteral("Products use their standard price until you add prices here.");
    return QStringLiteral("Every product is priced at ") + signedAdjustment(percent) +
           QStringLiteral(" on its standard price. Add explicit prices or quantity breaks to override.");
}

std::optional<PriceList> shownPriceList(const std::vector<PriceList> &lists, const std::optional<QString> &selectedId)
{
    if (lists.empty())
        return std::nullopt;
    // With nothing selected, or an id that no list has, the loop finds no match and the first list
    // is the answer.
    for (const PriceList &list : lists)
        if (selectedId && list.id == *selectedId)
            return list;
    return lists.front();
}

QString assignedCustomersText(const std::vector<Contact> &contacts, const QString &priceListId)
{
    QStringList names;
    for (const Contact &contact : contacts)
        if (contact.priceListId == priceListId)
            names.append(contact.name);
    return names.isEmpty() ? QStringLiteral("None yet – assign from the customer record") : names.join(QStringLiteral(", "));
}

// For standard 10000 and price 10500 the ratio 0.05 becomes 50 tenths, then 5.0, and reads
// "+5.0%".
StandardComparison compareWithStandard(qint64 standardMinor, qint64 priceMinor)
{
    // No ratio exists against 0, so this must return before the division.
    if (standardMinor == 0)
        return {.text = QStringLiteral("–")};
    // Rounded first, so a difference too small to show reads "0.0%" in neither direction.
    const double tenths = std::round(double(priceMinor - standardMinor) / double(standardMinor) * 1000.0);
    // Rounding a tiny fall, such as 99999 against 100000, gives negative zero, which would print
    // as "-0.0". It equals 0, so it is replaced by a plain 0.0 here.
    const double percent = tenths == 0 ? 0.0 : tenths / 10.0;
    return {.text = (percent > 0 ? QStringLiteral("+") : QString()) + QString::number(percent, 'f', 1) + QStringLiteral("%"),
            .cheaper = percent < 0};
}

QString pricedItemLabel(const std::optional<Product> &product)
{
    return product ? product->sku + QStringLiteral(" · ") + product->name : QStringLiteral("?");
}

QString fromQuantityText(double minQuantity, const std::optional<Product> &product)
{
    return formatQuantity(minQuantity) + QStringLiteral(" ") + (product ? product->unit : QString());
}

std::vector<Contact> specialPriceCustomers(const std::vector<Contact> &contacts)
{
    std::vector<Contact> customers;
    // Testing against supplier alone keeps contacts of every other kind.
    for (const Contact &contact : contacts)
        if (contact.kind != ContactKind::supplier && contact.isActive)
            customers.push_back(contact);
    return customers;
}

std::vector<Contact> priceCheckCustomers(const std::vector<Contact> &contacts)
{
    std::vector<Contact> customers;
    // Unlike specialPriceCustomers, this does not look at isActive.
    for (const Contact &contact : contacts)
        if (contact.kind != ContactKind::supplier)
            customers.push_back(contact);
    return customers;
}

std::vector<Product> pricedItems(const std::vector<Product> &products)
{
    std::vector<Product> items;
    for (const Product &product : products)
        if (product.isActive)
            items.push_back(product);
    return items;
}

double priceCheckQuantity(const QString &typed)
{
    return parseNumber(typed).value_or(1.0);
}

// The product is rounded once, as a whole line: 333 at quantity 0.5 is 166.5 and becomes 167.
// Rounding the unit price or the quantity first would shift the total.
qint64 priceCheckLineTotal(qint64 unitPriceMinor, double quantity)
{
    return roundMinor(double(unitPriceMinor) * quantity);
}

QString standardPriceNote(const Money &money, qint64 unitPriceMinor, qint64 standardMinor)
{
    if (unitPriceMinor == standardMinor)
        return {};
    // Opens with two blanks so that it can be appended directly to other text.
    return QStringLiteral("  (standard ") + money.format(standardMinor) + QStringLiteral(")");
}

} // namespace oz::accounting

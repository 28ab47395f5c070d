/*
 * Works out, from the arguments alone, the texts, stock matches, warehouse and cost total that the
 * materials section shows or sends. An empty optional is the shared way of saying there is nothing
 * to use, be it a quantity, a warehouse or a total. The amount text is built on the quantity text,
 * so both round alike.
 */
#include "screens/task_panel/task_materials_rules.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace oz {

QString materialQuantityText(double quantity)
{
    // Whole numbers must leave here: below, 3 would become 3.000 and lose its zeros but keep the
    // point. Infinity equals its own trunc, hence the isfinite test.
    if (std::isfinite(quantity) && quantity == std::trunc(quantity))
        return QString::number(quantity, 'f', 0);
    static const QRegularExpression trailingZeros(QStringLiteral("0+$"));
    // 2.5 is written as 2.500 and cut back to 2.5; 1.2346 is rounded to 1.235.
    return QString::number(quantity, 'f', 3).remove(trailingZeros);
}

QString materialUsageDay(const DateTime &createdAt)
{
    // Converted to local time before the date is taken, or a record made near midnight could show
    // the wrong day.
    const QDate day = createdAt.toLocal().date();
    return QString::number(day.day()) + QLatin1Char(' ')
        + QLocale(QLocale::English, QLocale::UnitedStates).monthName(day.month(), QLocale::ShortFormat);
}

std::optional<double> usedQuantityOf(const QString &text)
{
    // Digits with at most one point: a comma, a sign, an exponent or letters are refused.
    static const QRegularExpression decimal(QStringLiteral("^(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    const double quantity = trimmed.toDouble();
    // The pattern lets 0 and 0.00 through, so the value is tested as well.
    if (!(quantity > 0))
        return std::nullopt;
    return quantity;
}

std::vector<StockItemOption> matchingStockItems(const std::vector<StockItemOption> &items, const QString &query)
{
    const QString needle = query.trimmed().toLower();
    std::vector<StockItemOption> found;
    if (needle.isEmpty())
        return found;
    for (const StockItemOption &item : items) {
        if (item.name.toLower().contains(needle) || item.sku.toLower().contains(needle))
            found.push_back(item);
        // Tested after each item, so the scan ends at the eighth match; the results keep the order
        // of the list.
        if (int(found.size()) == kMaterialSearchRows)
            break;
    }
    return found;
}

std::optional<QString> recordWarehouseId(const std::vector<WarehouseOption> &warehouses, const std::optional<QString> &chosen)
{
    // With one warehouse there is nothing to choose: the server takes its own.
    if (warehouses.size() < 2)
        return std::nullopt;
    // A chosen id counts only while it is among the current warehouses; otherwise the default is
    // tried.
    if (chosen && std::ranges::any_of(warehouses, [&chosen](const WarehouseOption &warehouse) { return warehouse.id == *chosen; }))
        return chosen;
    const auto preferred = std::ranges::find_if(warehouses, &WarehouseOption::isDefault);
    return preferred != warehouses.end() ? preferred->id : warehouses.front().id;
}

QString noSuggestionsHint(bool taskHasProduct)
{
    return taskHasProduct ? QStringLiteral("Its product has no material groups yet. Search for the item used.")
                          : QStringLiteral("This task has no product yet, so nothing is suggested. Search for the item used.");
}

std::optional<qint64> materialCostTotal(const TaskMaterials &materials)
{
    if (!materials.canSeeCost)
        return std::nullopt;
    qint64 total = 0;
    for (const MaterialUsageRecord &record : materials.usage)
        total += record.costMinor.value_or(0);
    // Costs of 1200, none and 300 give 1500.
    return total > 0 ? std::optional(total) : std::nullopt;
}

QString materialAmountOf(double quantity, const QString &unit, const QString &name)
{
    return materialQuantityText(quantity) + QLatin1Char(' ') + unit + QStringLiteral(" of ") + name;
}

} // namespace oz

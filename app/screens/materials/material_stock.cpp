/*
 * Turns a material's figures and measure type into the state, words and drawings to show, with
 * nothing kept but the fixed table of labels.
 */
#include "screens/materials/material_stock.h"

#include <cmath>

namespace oz {

Stock stockOf(const MaterialModel &material)
{
    if (material.currentStock <= 0)
        return Stock::out;
    // Strictly below: with a minimum of 5, a stock of 4.99 is low and 5 is in stock.
    return material.currentStock < material.minStockLevel ? Stock::low : Stock::ok;
}

QString stockLabel(Stock stock)
{
    switch (stock) {
    case Stock::out:
        return QStringLiteral("Out of stock");
    case Stock::low:
        return QStringLiteral("Low stock");
    case Stock::ok:
        break;
    }
    return QStringLiteral("In stock");
}

QString fmtStock(double value)
{
    // 12.0 gives "12"; 2.999 is not whole and gives "3.00".
    if (value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'f', 2);
}

const QString &measureTypeLabel(MeasureType type)
{
    static const std::array<QString, 5> labels{QStringLiteral("Running meter"), QStringLiteral("Item / qty"),
                                               QStringLiteral("Liters"), QStringLiteral("Kilograms"),
                                               QStringLiteral("Square meter")};
    // Indexed by the enum's value, so the labels must stand in the order of MeasureType's
    // enumerators, from 0 and without gaps.
    return labels[std::size_t(type)];
}

const char *measureTypeIcon(MeasureType type)
{
    switch (type) {
    case MeasureType::running_meter:
        return R"(<path d="M3 9h18v6H3z"/><path d="M7 9v3"/><path d="M11 9v3"/><path d="M15 9v3"/><path d="M19 9v2"/>)";
    case MeasureType::item_quantity:
        return R"(<path d="M12 3l8 4.5v9L12 21l-8-4.5v-9z"/><path d="M4 7.5l8 4.5l8-4.5"/><path d="M12 12v9"/>)";
    case MeasureType::liters:
        return R"(<path d="M12 3s-6 6.5-6 11a6 6 0 0 0 12 0c0-4.5-6-11-6-11z"/>)";
    case MeasureType::kilograms:
        return R"(<path d="M12 4v16"/><path d="M5 7h14"/><path d="M5 7l-3 7h6z"/><path d="M19 7l-3 7h6z"/><path d="M8 20h8"/>)";
    case MeasureType::square_meter:
        // Left to the return below, which also serves a value outside the enum.
        break;
    }
    return R"(<path d="M5 5h14v14H5z"/>)";
}

} // namespace oz

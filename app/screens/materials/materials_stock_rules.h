#pragma once
// What the phone-style stock list makes of the held materials: the three filters and their
// counts, the search over name and description, a card's badge and its figures. A material is
// critical at no stock or less and low under its minimum; the two overlap, and a figure that
// is not a number is neither. The list keeps the holder's order.
#include "core/models/material_model.h"

#include <QColor>
#include <QString>

#include <vector>

namespace oz {

inline const QString kStockListAll = QStringLiteral("All");
inline const QString kStockListLow = QStringLiteral("Low Stock");
inline const QString kStockListCritical = QStringLiteral("Critical");

struct StockListCounts {
    int total = 0;
    int low = 0;
    int critical = 0;
};
[[nodiscard]] StockListCounts stockListCountsOf(const std::vector<MaterialModel> &materials);

// Those of `filter` ("Low Stock", "Critical", else all) whose name or description holds
// `search`, in any letter case; a blank search narrows nothing.
[[nodiscard]] std::vector<MaterialModel> stockListShown(const std::vector<MaterialModel> &materials, const QString &filter,
                                                        const QString &search);

struct StockBadge {
    QString text;
    QRgb colour;
};
// "Critical" before "Low" before "Good".
[[nodiscard]] StockBadge stockBadgeOf(const MaterialModel &material);

// The shortest decimal of `value` (a whole one with ".0"), a space and the unit, which follows the current stock: "1.0 meter", "5.0 meter".
[[nodiscard]] QString stockFigureWithUnit(const MaterialModel &material, double value);

} // namespace oz

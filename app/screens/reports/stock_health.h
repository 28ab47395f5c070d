#pragma once
// How a material's stock stands against its minimum: out (nothing left), low (under the minimum)
// or OK, with where its bar fills to and where the minimum's marker stands on a scale of twice
// the minimum (100 without one), so the marker sits in the middle and twice the minimum fills it.
#include "core/models/material_model.h"

#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

struct StockHealth {
    QString badge;  // "Out", "Low", "OK"
    int rank = 0;   // the order of the list: out, low, OK
    QRgb colour = 0;
    QRgb badgeBackground = 0;
    double fill = 0;                // 0 to 1
    std::optional<double> marker;   // 0 to 1, none without a minimum
};

[[nodiscard]] StockHealth stockHealthOf(double currentStock, double minStockLevel);
// Out first, then low, then OK; materials of one status keep their list order.
[[nodiscard]] std::vector<MaterialModel> sortedByStockHealth(std::vector<MaterialModel> materials);

} // namespace oz

#pragma once
// What every materials screen says of a material: its stock state (out, low, in stock), its
// quantities as text and the label and icon of its measure type. Pure functions of the record.
#include "core/models/material_model.h"

#include <QString>

#include <array>

namespace oz {

// In the order the status sort takes them.
enum class Stock { out, low, ok };

// Out at 0 or less whatever the minimum, low below the minimum, otherwise in stock.
[[nodiscard]] Stock stockOf(const MaterialModel &material);
// "In stock", "Low stock", "Out of stock".
[[nodiscard]] QString stockLabel(Stock stock);
// A whole value without decimals ("12", "-3"), any other rounded to two ("2.50", "1.33").
[[nodiscard]] QString fmtStock(double value);

inline constexpr std::array<MeasureType, 5> kMeasureTypes{MeasureType::running_meter, MeasureType::item_quantity,
                                                          MeasureType::liters, MeasureType::kilograms,
                                                          MeasureType::square_meter};
// "Running meter", "Item / qty", "Liters", "Kilograms", "Square meter".
[[nodiscard]] const QString &measureTypeLabel(MeasureType type);
// The type's line drawing on the kit's 24-point grid: a ruler, a box, a drop, a scale, a square.
[[nodiscard]] const char *measureTypeIcon(MeasureType type);

} // namespace oz

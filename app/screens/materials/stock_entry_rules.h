#pragma once
// The rules of the stock entry form as values: its three modes and their texts, the display
// name of a measure type, and the checks of its inputs. Pure functions.
#include "core/models/material_model.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

// The red of taking stock out: the main button of the stock-out form, the stock-in form's action
// that leads to it.
inline constexpr QRgb kStockOutAccent = 0xFFD53D3C;

enum class StockEntryMode {
    manualStockIn, // a material typed in by hand
    knownStockIn,  // stock in of a material that was scanned
    stockOut,      // stock out of a scanned batch
};

[[nodiscard]] StockEntryMode stockEntryModeOf(bool isStockIn, bool hasMaterial);
// The line under "Material Information".
[[nodiscard]] QString stockEntrySubtitle(StockEntryMode mode);
// The line under the top bar's title.
[[nodiscard]] QString stockEntryBarLine(StockEntryMode mode);

// The type's name with blanks for its underscores, each word capitalized: "Running Meter".
[[nodiscard]] QString getMeasureTypeDisplayName(MeasureType type);

// "Please enter material type" for a name that is empty once trimmed.
[[nodiscard]] std::optional<QString> materialTypeError(const QString &name);
// "Required" for an empty text, "Invalid" for one that is not a number above 0.
[[nodiscard]] std::optional<QString> stockQuantityError(const QString &text);
// A typed name that a loaded material already has, in another measure type, would put the stock
// on that material under the wrong unit: the form says where it is kept instead.
[[nodiscard]] std::optional<QString> measureTypeConflict(const QString &name, MeasureType chosen,
                                                         const std::vector<MaterialModel> &loaded);

} // namespace oz

#pragma once
// The largest single jobs, in the given order: under the captions "MATERIAL", "DATE", "PROJECT",
// "BARCODE" and "QUANTITY", rounded rows tinted on every other line, with the material's dot and
// name, the day, the project's chip, the barcode and the quantity with its unit. With no job,
// the small empty state.
#include "components/screen_theme.h"
#include "core/models/stock_transaction.h"
#include "screens/reports/material_lookups.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace oz {

// "Unknown Project" for an id no held project has.
using ProjectNameLookup = std::function<QString(const QString &projectId)>;

[[nodiscard]] QWidget *makeTopJobsTable(const std::vector<StockTransaction> &jobs, const MaterialLookups &lookups,
                                        ProjectNameLookup projectName, const ScreenTheme &theme);

} // namespace oz

#pragma once
// The average consumption per job: under the captions "MATERIAL", "JOBS", "TOTAL", "AVG / JOB"
// and "DISTRIBUTION", one boxed row per material summary in report order with its jobs, its
// total and its average with the material's short unit, and a bar of the average against the
// largest average. With no summary, the small empty state.
#include "components/screen_theme.h"
#include "core/models/material_reports.h"
#include "screens/reports/material_lookups.h"

#include <QStringList>

class QWidget;

namespace oz {

// The name, the jobs, the total and the average as the row writes them.
[[nodiscard]] QStringList efficiencyCells(const ReportMaterialSummary &summary);
[[nodiscard]] QWidget *makeEfficiencyTable(const std::vector<ReportMaterialSummary> &summaries, const MaterialLookups &lookups,
                                           const ScreenTheme &theme);

} // namespace oz

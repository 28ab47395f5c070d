#pragma once
// The key figures above the report: four cards of equal width (total consumed, the top
// material, the active projects, the average per job), each an icon on a small tile, the value
// in large heavy type, its label in bold and a caption in small grey type.
#include "components/screen_theme.h"
#include "core/models/material_reports.h"

#include <QWidget>

#include <array>
#include <functional>

namespace oz {

struct KpiFigure {
    QString value;
    QString label;
    QString caption;
    friend bool operator==(const KpiFigure &, const KpiFigure &) = default;
};

// The four figures of a report, in order; `unitOf` gives a material's short unit by its id.
[[nodiscard]] std::array<KpiFigure, 4> kpiFigures(const ReportsData &report, const std::function<QString(const QString &)> &unitOf);

class KpiRow final : public QWidget
{
    Q_OBJECT
public:
    KpiRow(const ReportsData &report, const std::function<QString(const QString &)> &unitOf, ScreenTheme theme, QWidget *parent = nullptr);
};

} // namespace oz

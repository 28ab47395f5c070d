#pragma once
// The material split: a ring 150 high with a slice per material summary (clockwise from the top,
// small gaps, round ends) around the report's total over "total", then a legend of the six
// largest: dot, name, total with its unit and the share in the material's colour, over a thin bar
// that grows to the share over 700 ms on the toolkit clock.
#include "components/screen_theme.h"
#include "core/models/material_reports.h"
#include "screens/reports/donut_arcs.h"
#include "screens/reports/material_lookups.h"

#include <QWidget>

namespace oz {

class ClockTween;

class MaterialDonut final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRingHeight = 150;
    static constexpr std::size_t kLegendLines = 6;
    static constexpr int kLegendFillMs = 700;

    struct LegendLine {
        QString name;
        QString quantity;
        QString percent;
        QRgb colour = 0;
        double share = 0;
    };

    MaterialDonut(const std::vector<ReportMaterialSummary> &summaries, double totalQuantity, const MaterialLookups &lookups,
                  ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<DonutArc> &arcs() const { return m_arcs; }
    [[nodiscard]] const std::vector<LegendLine> &legend() const { return m_legend; }
    [[nodiscard]] QString centreText() const { return m_centre; }
    // How far the legend's bars have grown to their shares, 0..1.
    [[nodiscard]] double legendProgress() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QRgb> m_colours;
    std::vector<DonutArc> m_arcs;
    std::vector<LegendLine> m_legend;
    QString m_centre;
    ScreenTheme m_theme;
    ClockTween *m_legendFill;
};

} // namespace oz

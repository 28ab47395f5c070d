#pragma once
// The geometry of the monthly consumption trend, kept apart from any widget so it can be checked
// on its own: the lines (the four most used materials, then "Other" for the rest), which of them
// are shown, the vertical scale, the axis labels, where a dot sits and which dot the pointer is on.
#include "core/models/material_reports.h"
#include "screens/reports/material_lookups.h"
#include "screens/reports/tooltip_overlay.h"

#include <QPointF>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace oz {

struct LineSeries {
    std::optional<QString> id; // none for "Other"
    QString name;
    QRgb colour = 0;
    std::vector<double> values; // one per month, oldest first
    friend bool operator==(const LineSeries &, const LineSeries &) = default;
};

// Whether each line is shown, by series id.
using SeriesVisibility = std::map<std::optional<QString>, bool>;

struct TrendSeries {
    std::vector<LineSeries> series;
    SeriesVisibility visible;
};

inline constexpr int kTrendTopMaterials = 4;
inline constexpr QRgb kOtherSeriesColour = 0xFFCBD5E1;
inline constexpr qreal kTrendPlotHeight = 180;
inline constexpr qreal kTrendHoverReach = 20;

// A line that was switched off keeps its switch for as long as its id is still drawn.
[[nodiscard]] TrendSeries buildTrendSeries(const std::vector<ReportMonthBucket> &months, const MaterialLookups &lookups,
                                           const SeriesVisibility &previous);
[[nodiscard]] bool isShown(const SeriesVisibility &visible, const LineSeries &series);
// The largest value of a shown line, or 1 when that is 0 (every line off, nothing consumed).
[[nodiscard]] double trendMaxValue(const TrendSeries &trend);
// The five labels from the top: the whole part of (4 − i) × max ÷ 4.
[[nodiscard]] QStringList trendAxisLabels(double maxValue);
// The dot of month `index` of `count` in a plot `width` × `height`, its height kept inside.
[[nodiscard]] QPointF trendPoint(int index, int count, double value, double maxValue, qreal width, qreal height);
// The nearest non-zero dot of a shown line strictly within reach of `pointer`; the first found
// on a tie.
[[nodiscard]] std::optional<HoveredPoint> hoveredTrendPoint(const std::vector<ReportMonthBucket> &months, const TrendSeries &trend,
                                                            QPointF pointer, qreal plotWidth);
// "Jan" to "Dec".
[[nodiscard]] QString shortMonthName(int month);

} // namespace oz

/*
 * Turns report numbers into texts, ring angles, colours and a ranking, through functions that keep
 * no state and leave their inputs unchanged.
 */
#include "screens/reports/report_figures.h"

#include "core/theme/theme_tokens.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace oz {

QString realInFull(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!std::isfinite(value) || text.contains(QLatin1Char('.')))
        return text;
    // Large and small values come back in exponent form ("1e+21"): write them out in full.
    if (text.contains(QLatin1Char('e')))
        text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // A whole number gets a decimal part here: 3 is first written as "3" and returned as "3.0".
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}

// Cuts towards zero, so 2.9 gives 2 and -2.9 gives -2; infinities and NaN give 0.
qint64 truncatedValue(double value)
{
    return std::isfinite(value) ? qint64(std::trunc(value)) : 0;
}

QString shareText(qint64 count, qint64 total)
{
    // Cut, not rounded: 2 of 3 gives "66%", and three equal shares of 33% add up to 99. A total of
    // 0 gives "0%".
    const qint64 share = total == 0 ? 0 : truncatedValue(double(count) / double(total) * 100);
    return QString::number(share) + QLatin1Char('%');
}

// Angles are in radians and each wedge starts where the last one ended: counts 1 and 3 give sweeps
// of π/2 and 3π/2, starting at -π/2 and 0. A zero count keeps an empty wedge, so indexes match the
// counts unless the total is 0.
std::vector<RingWedge> ringWedges(const std::vector<qint64> &counts)
{
    const qint64 total = std::accumulate(counts.begin(), counts.end(), qint64(0));
    std::vector<RingWedge> wedges;
    if (total == 0)
        return wedges;
    double start = -std::numbers::pi / 2;
    for (qint64 count : counts) {
        const double sweep = double(count) / double(total) * 2 * std::numbers::pi;
        wedges.push_back({start, sweep});
        start += sweep;
    }
    return wedges;
}

// The limits belong to the upper band: 39 is danger, 40 and 69 are warning, 70 is success.
QRgb utilisationColour(qint64 percent)
{
    if (percent < 40)
        return colours::kDanger;
    return percent < 70 ? colours::kWarning : colours::kSuccess;
}

QRgb rankingColour(qint64 percent)
{
    return percent < 85 ? colours::kWarning : colours::kSuccess;
}

std::vector<PrinterUtilizationData> rankedByUtilisation(const std::vector<PrinterUtilizationData> &rows)
{
    std::vector<PrinterUtilizationData> ranked = rows;
    // Sorted from highest to lowest; equal percentages keep their incoming order, which also
    // decides who stays when the list is cut to five.
    std::ranges::stable_sort(ranked, std::ranges::greater{}, &PrinterUtilizationData::utilizationPercentage);
    if (ranked.size() > 5)
        ranked.resize(5);
    return ranked;
}

} // namespace oz

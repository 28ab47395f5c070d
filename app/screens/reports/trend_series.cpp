/*
 * Turns the month buckets into lines and answers what drawing and hovering ask about them.
 * Building comes first: it ranks materials by their sum over the months and settles which lines
 * are on. The scale then follows the shown lines, and dots are placed against that scale, so
 * switching a line off can move the others. Hover testing uses the same placing function, and so
 * finds a dot where a chart drawn with equal sizes puts it.
 */
#include "screens/reports/trend_series.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace oz {

TrendSeries buildTrendSeries(const std::vector<ReportMonthBucket> &months, const MaterialLookups &lookups,
                             const SeriesVisibility &previous)
{
    std::vector<std::pair<QString, double>> sums;
    for (const ReportMonthBucket &bucket : months) {
        for (const auto &[id, quantity] : bucket.perMaterial.entries()) {
            // A linear search in a vector rather than a map keeps the materials in order of first
            // appearance, which the stable sort below relies on.
            const auto found = std::find_if(sums.begin(), sums.end(), [&](const auto &sum) { return sum.first == id; });
            if (found == sums.end())
                sums.emplace_back(id, quantity);
            else
                found->second += quantity;
        }
    }
    // Stable, so equal sums keep the order in which the materials first came.
    std::stable_sort(sums.begin(), sums.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    const std::size_t topCount = std::min<std::size_t>(sums.size(), kTrendTopMaterials);

    TrendSeries trend;
    for (std::size_t i = 0; i < topCount; ++i) {
        LineSeries line{sums[i].first, lookups.name(sums[i].first), lookups.colour(sums[i].first), {}};
        for (const ReportMonthBucket &bucket : months)
            line.values.push_back(bucket.perMaterial.of(sums[i].first));
        trend.series.push_back(std::move(line));
    }
    // Sums of 50, 40, 30, 20, 10 and 5 give four lines and an "Other" that totals 15; with four
    // materials or fewer there is no "Other".
    if (sums.size() > topCount) {
        LineSeries other{std::nullopt, QStringLiteral("Other"), kOtherSeriesColour, {}};
        for (const ReportMonthBucket &bucket : months) {
            double rest = 0;
            for (std::size_t i = topCount; i < sums.size(); ++i)
                rest += bucket.perMaterial.of(sums[i].first);
            other.values.push_back(rest);
        }
        trend.series.push_back(std::move(other));
    }
    for (const LineSeries &line : trend.series) {
        // Ids not met before start shown, and ids no longer drawn drop out of the new map. "Other"
        // keeps its switch too, under the empty optional.
        const auto kept = previous.find(line.id);
        trend.visible[line.id] = kept == previous.end() || kept->second;
    }
    return trend;
}

bool isShown(const SeriesVisibility &visible, const LineSeries &series)
{
    // Unlike when building, an id absent from the map counts as hidden here.
    const auto found = visible.find(series.id);
    return found != visible.end() && found->second;
}

double trendMaxValue(const TrendSeries &trend)
{
    double largest = 0;
    for (const LineSeries &line : trend.series) {
        if (!isShown(trend.visible, line))
            continue;
        for (const double value : line.values)
            largest = std::max(largest, value);
    }
    return largest == 0 ? 1 : largest;
}

QStringList trendAxisLabels(double maxValue)
{
    QStringList labels;
    // A maximum of 10 gives 10, 7, 5, 2, 0: 7.5 and 2.5 lose their fraction.
    for (int i = 0; i <= 4; ++i)
        labels.append(QString::number(qint64(std::trunc((4 - i) * maxValue / 4))));
    return labels;
}

QPointF trendPoint(int index, int count, double value, double maxValue, qreal width, qreal height)
{
    // Dots sit in the middle of their slot: with 6 months on a width of 600, the first is at 50
    // and the last at 550. The count must not be 0.
    const qreal slot = width / count;
    const qreal y = maxValue > 0 ? std::clamp<qreal>(height - value / maxValue * height, 0, height) : height;
    return {slot * index + slot / 2, y};
}

std::optional<HoveredPoint> hoveredTrendPoint(const std::vector<ReportMonthBucket> &months, const TrendSeries &trend,
                                              QPointF pointer, qreal plotWidth)
{
    if (months.empty())
        return std::nullopt;
    const double maxValue = trendMaxValue(trend);
    const int count = int(months.size());
    std::optional<HoveredPoint> best;
    qreal bestDistance = kTrendHoverReach;
    for (const LineSeries &line : trend.series) {
        if (!isShown(trend.visible, line))
            continue;
        for (int j = 0; j < count && j < int(line.values.size()); ++j) {
            const double value = line.values[std::size_t(j)];
            if (value == 0)
                continue;
            const QPointF dot = trendPoint(j, count, value, maxValue, plotWidth, kTrendPlotHeight);
            const qreal distance = std::hypot(pointer.x() - dot.x(), pointer.y() - dot.y());
            if (distance < bestDistance) {
                bestDistance = distance;
                best = HoveredPoint{line.id, line.name, line.colour, shortMonthName(months[std::size_t(j)].month), value, dot.x(), dot.y()};
            }
        }
    }
    return best;
}

// A month outside 1 to 12 is pulled to the nearest one, so 0 reads as "Jan".
QString shortMonthName(int month)
{
    // The C locale's names are the English ones whatever the user's language.
    return QLocale::c().monthName(std::clamp(month, 1, 12), QLocale::ShortFormat);
}

} // namespace oz

/*
 * Converts between stored multiplier points and the texts of the dialog's rows, in both
 * directions.
 */
#include "accounting/src/ui/screens/products/pricing_settings_rows.h"

#include "accounting/src/domain/parse_number.h"

#include <QLocale>

namespace oz::accounting {

QString multiplierPointText(double value)
{
    // The shortest digits that read back as the same double, so saving an untouched row doesn't
    // alter its value.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<std::vector<MultiplierPoint>> multiplierPointsOf(const std::vector<MultiplierRowTexts> &rows)
{
    std::vector<MultiplierPoint> points;
    for (const MultiplierRowTexts &row : rows) {
        const std::optional<double> area = parseNumber(row.area);
        const std::optional<double> multiplier = parseNumber(row.multiplier);
        if (!area && !multiplier)
            continue;
        // Just one number is present here. For example, "0.5" with "1.5" gives a point and two
        // blanks are skipped, but "0.5" with a blank rejects the whole table.
        if (!area || !multiplier)
            return std::nullopt;
        points.push_back({.areaM2 = *area, .multiplier = *multiplier});
    }
    return points;
}

} // namespace oz::accounting

/*
 * Turns pairs of figures into report texts. Growth and margin are computed as optional doubles,
 * empty when the divisor is missing or 0, and only the text functions round to one decimal.
 */
#include "accounting/src/domain/figure_change.h"

#include <cmath>

namespace oz::accounting {
namespace {

QString figureChangeOneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

QString figureChangeArrow(bool up)
{
    return up ? QStringLiteral("▲ ") : QStringLiteral("▼ ");
}

} // namespace

QString figureChangeText(qint64 current, const std::optional<EarlierFigure> &earlier, const QString &withoutEarlier)
{
    if (!earlier)
        return withoutEarlier;
    if (earlier->value == 0)
        return (current != 0 ? QStringLiteral("New vs ") : QStringLiteral("Same as ")) + earlier->label;
    // The two returns above rule out a missing or 0 earlier figure, so growthPercent has a value
    // here; no change shows as "▲ 0.0%".
    const double change = *growthPercent(current, earlier->value);
    return figureChangeArrow(change >= 0) + figureChangeOneDecimal(std::abs(change)) + QStringLiteral("% vs ") + earlier->label;
}

std::optional<double> marginPercent(qint64 net, qint64 revenue)
{
    if (revenue == 0)
        return std::nullopt;
    return double(net) / double(revenue) * 100.0;
}

QString marginChangeText(std::optional<double> current, std::optional<double> earlier, const QString &earlierLabel)
{
    if (!current || !earlier)
        return QStringLiteral("No earlier margin");
    return figureChangeArrow(*current >= *earlier) + figureChangeOneDecimal(std::abs(*current - *earlier)) + QStringLiteral(" pts vs ")
           + earlierLabel;
}

// Dividing by the size of the earlier figure keeps the sign meaningful for losses: from -200 to
// -100 gives 100 / 200, so +50 percent.
std::optional<double> growthPercent(qint64 current, std::optional<qint64> earlier)
{
    if (!earlier || *earlier == 0)
        return std::nullopt;
    // In doubles: the difference of two large amounts must not overflow.
    return (double(current) - double(*earlier)) / std::abs(double(*earlier)) * 100.0;
}

QString percentOneDecimal(double percent)
{
    return figureChangeOneDecimal(percent) + QLatin1Char('%');
}

} // namespace oz::accounting

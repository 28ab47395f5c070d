/*
 * Supplies the charts' series and grid colours, most of them read from AcColors at each call, and
 * two helpers that derive a fainter or a paler colour from a given one.
 */
#include "accounting/src/ui/kit/charts/chart_colors.h"

#include "accounting/src/ui/kit/ac_colors.h"

namespace oz::accounting {

namespace {
constexpr QRgb kChartExpenseOrange = 0xFFC8691C;
}

QColor chartIncome() { return AcColors::blue(); }
QColor chartExpense() { return QColor::fromRgba(kChartExpenseOrange); }
QColor chartOtherExpense() { return charts::withOpacity(chartExpense(), 0.45); }
QColor chartNet() { return AcColors::ink2(); }

namespace charts {

QColor gridColor() { return AcColors::slate100(); }

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

// Each channel covers `share` of its distance to 255: 100 at 0.28 becomes 143. Opacity is kept.
QColor towardWhite(const QColor &color, qreal share)
{
    const auto mix = [share](int channel) { return int(std::lround(channel + (255 - channel) * share)); };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()), color.alpha());
}

} // namespace charts
} // namespace oz::accounting

#pragma once
// How the comparison reports word a figure against the same figure of the period before it:
// the change in percent ("▲ 20.0% vs 2024"), the margin's change in points ("▼ 2.5 pts vs
// 2024") and the growth of a table's cell. Pure functions over minor units.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace oz::accounting {

// The figure of the earlier period and that period's label.
struct EarlierFigure {
    qint64 value = 0;
    QString label;
};

// "▲ 20.0% vs 2024" or "▼ 20.0% vs 2024" against a non-zero earlier figure; against 0 "New vs
// 2024", or "Same as 2024" when this one is 0 too; `withoutEarlier` without an earlier period.
[[nodiscard]] QString figureChangeText(qint64 current, const std::optional<EarlierFigure> &earlier,
                                       const QString &withoutEarlier = QStringLiteral("No earlier year"));

// Net as a percentage of revenue; none without revenue.
[[nodiscard]] std::optional<double> marginPercent(qint64 net, qint64 revenue);

// "▲ 2.5 pts vs 2024" from the earlier margin to this one; "No earlier margin" when either is none.
[[nodiscard]] QString marginChangeText(std::optional<double> current, std::optional<double> earlier, const QString &earlierLabel);

// The change from `earlier` in percent of its size; none without an earlier figure or when it is 0.
[[nodiscard]] std::optional<double> growthPercent(qint64 current, std::optional<qint64> earlier);

// "20.0%", "-3.4%": one decimal and a percent sign.
[[nodiscard]] QString percentOneDecimal(double percent);

} // namespace oz::accounting

#pragma once
// The series colours of the accounting charts, shared with the legends the dashboard and the
// reports put beside them. Each is read from the palette at the call, so a chart that asks while
// it paints follows a switch between the light and the dark palette.
#include <QColor>

namespace oz::accounting {

// A colour of the palette asked for when it is drawn (chartIncome, AcColors::red700...), so a
// legend or a figure keeps following the palette.
using ChartColor = QColor (*)();

// Income, sales and projected cash.
[[nodiscard]] QColor chartIncome();
// Expenses and cost of sales: the same orange in both palettes.
[[nodiscard]] QColor chartExpense();
// Other expenses: the expense orange, lighter.
[[nodiscard]] QColor chartOtherExpense();
[[nodiscard]] QColor chartNet();

namespace charts {

// The lines behind the plot.
[[nodiscard]] QColor gridColor();
// `color` with its opacity set to `opacity`.
[[nodiscard]] QColor withOpacity(QColor color, qreal opacity);
// `color` moved `share` of the way toward white.
[[nodiscard]] QColor towardWhite(const QColor &color, qreal share);

} // namespace charts
} // namespace oz::accounting

#pragma once
// What the cells of a task row read, from the task alone: the reference of its print specs (one
// reference, one repeated with their number, or the first and how many others), their sizes,
// their summed quantity, the day it was created (without the year in the current year) and the
// message indicator's tooltip. An empty text means the dash.
#include "core/models/task.h"

#include <QDate>
#include <QString>

namespace oz {

inline const QString kCellDash = QStringLiteral("–");

struct RefCellText {
    QString first;  // empty: the dash
    int badge = 0;  // the number of specs that all carry `first`, 0 for no badge
    QString others; // " & 1 other", " & 2 others", or empty
    friend bool operator==(const RefCellText &, const RefCellText &) = default;
};

[[nodiscard]] RefCellText refCellText(const Task::PrintSpecs &specs);
[[nodiscard]] QString sizeCellText(const Task::PrintSpecs &specs);
[[nodiscard]] QString quantityCellText(const Task::PrintSpecs &specs);
// The task's creation day ("created", else "createdAt") as "5 Mar", or "5 Mar 2024" in another year than `today`'s.
[[nodiscard]] QString createdCellText(const Task &task, const QDate &today);
[[nodiscard]] QString messagesTooltip(int count);

} // namespace oz

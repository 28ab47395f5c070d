#pragma once
// The one day format that every accounting screen, report and PDF writes days in, and the
// texts of day ranges and whole-month periods built on it. The settings provider sets the
// format whenever the book settings load; until then days are written day first.
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/day_format.h"

#include <QDate>
#include <QString>

namespace oz::accounting {

[[nodiscard]] DayFormat currentDayFormat();
void setCurrentDayFormat(DayFormat format);

// The date in the current format.
[[nodiscard]] QString formatDay(QDate date);
// "07/03/2025 – 20/03/2025".
[[nodiscard]] QString formatSpan(const DateSpan &span);
// "Mar 2025", "Jan–Mar 2025" or "Nov 2024–Jan 2025" for whole months, else formatSpan.
[[nodiscard]] QString formatPeriod(const DateSpan &span);

} // namespace oz::accounting

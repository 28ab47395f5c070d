#pragma once
// The calendar days of the form controls as text and back: the short display forms, the
// popup's month title and the typed entry of a day. Days are local calendar days; nothing here
// carries a time of day. English month names whatever the locale.
#include <QDate>
#include <QString>

#include <optional>

namespace oz {

// "Jan 5, 2025": what a date field shows and fills its typed entry with.
[[nodiscard]] QString shortDateText(const QDate &day);
// "5 Jan 2025": what the inline date input shows.
[[nodiscard]] QString dayFirstDateText(const QDate &day);
// "January 2025": the month on show in the calendar.
[[nodiscard]] QString monthTitle(const QDate &month);

// A typed day, from the whole text: "Jan 15, 2025" (three letters of any case, the comma
// optional) or "1/15/2025" (month first). Days and months out of range roll over as calendar
// arithmetic does ("Feb 30, 2025" is 2 March). Empty for anything else.
[[nodiscard]] std::optional<QDate> parseTypedDate(const QString &text);

} // namespace oz

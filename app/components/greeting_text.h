#pragma once
// The words a home screen greets its user with: the part of the day and today's date.
#include <QDate>
#include <QString>
#include <QTime>

namespace oz {

// "Good morning" before 12, "Good afternoon" before 17, "Good evening" after.
[[nodiscard]] QString greetingWord(QTime time);
// "Monday, Jan 5".
[[nodiscard]] QString greetingDate(QDate date);

} // namespace oz

#pragma once
// Dates follow the book's day format: when the settings bring another format, the shell tells
// every widget below it with redrawDayFormatted; a view that wrote a date into its text writes
// it again on acDayFormatEvent. Painted views need nothing: they are repainted.
#include <QEvent>

class QWidget;

namespace oz::accounting {

[[nodiscard]] QEvent::Type acDayFormatEvent();

// Tells `root` and every widget below it that the day format changed, and repaints them.
void redrawDayFormatted(QWidget *root);

} // namespace oz::accounting

#pragma once
// Dates written into a view once follow the book's day format: a view keeps the text it sets
// through keepDayFormatted, and the shell, when the settings bring another format, redraws
// everything below it with redrawDayFormatted. Painted views need nothing: they are repainted.
//
//   keepDayFormatted(m_due, [this] { m_due->setText(formatDay(m_document.dueDate)); });
#include <QEvent>

#include <functional>

class QWidget;

namespace oz::accounting {

[[nodiscard]] QEvent::Type acDayFormatEvent();

void keepDayFormatted(QWidget *widget, std::function<void()> apply);

// Tells `root` and every widget below it that the day format changed, and repaints them.
void redrawDayFormatted(QWidget *root);

} // namespace oz::accounting

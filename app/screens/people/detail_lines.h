#pragma once
// The label and value lines of the people dialogs: a line shows its label in grey at the left
// and the value in bold at the right, and a titled section puts the small upper-case caption
// over a body.
#include "components/screen_theme.h"

#include <QColor>
#include <QString>

class QWidget;

namespace oz::people {

// The value is cut with an ellipsis when the line is too narrow for it.
[[nodiscard]] QWidget *detailLine(const QString &label, const QString &value, QRgb valueColour, const ScreenTheme &theme);
[[nodiscard]] QWidget *titledSection(const QString &title, QWidget *body, const ScreenTheme &theme);

} // namespace oz::people

#pragma once
// For colours that a widget takes once (a style sheet, a label's text colour, an icon) rather
// than on every paint: runs `apply` now and again each time the dark flag changes, for as long
// as `widget` lives. Colours read in paintEvent need none of this; the change repaints them.
// Calls on one widget run again in the order they were made, so the last one still wins.
#include <QWidget>

#include <functional>

namespace oz {

void keepToned(QWidget *widget, std::function<void()> apply);

// The same for a style sheet: `sheet` gives it in the look of the moment.
void keepStyleSheet(QWidget *widget, std::function<QString()> sheet);

} // namespace oz

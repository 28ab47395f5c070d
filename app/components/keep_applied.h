#pragma once
// For what a widget takes once but that can change under it (colours on a change of look, dates
// on a change of format): runs `apply` now and again each time `widget` receives an event of
// `type`, for as long as `widget` lives. Applies for one event run again in the order they were
// given, so the last one still wins.
#include <QEvent>
#include <QWidget>

#include <functional>

namespace oz {

void keepApplied(QWidget *widget, QEvent::Type type, std::function<void()> apply);

} // namespace oz

#pragma once
// Runs an action of a drawer panel from a copy of it: the action may replace the panel, and
// with it the action the panel holds, while it runs. A form panel's close and cancel go through
// leavePanel, which asks first about what was typed in it (tk::UnsavedWork).
#include <toolkit/navigation/unsaved_work.h>

#include <QWidget>

#include <functional>

namespace oz {

inline void runPanelAction(std::function<void()> action)
{
    if (action)
        action();
}

inline void leavePanel(QWidget *panel, std::function<void()> close)
{
    tk::leaveThen(panel, [close = std::move(close)] { runPanelAction(close); });
}

} // namespace oz

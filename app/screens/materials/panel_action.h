#pragma once
// Runs an action of a drawer panel from a copy of it: the action may replace the panel, and
// with it the action the panel holds, while it runs.
#include <functional>

namespace oz {

inline void runPanelAction(std::function<void()> action)
{
    if (action)
        action();
}

} // namespace oz

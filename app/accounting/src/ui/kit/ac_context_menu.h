#pragma once
// The row menu of the accounting tables, also the navigation pane's pop-out: an AcMenu with its
// corner at a point in global coordinates, one entry per action in list order (destructive ones
// in red). Choosing an entry closes the menu and runs its onTap; dismissing it runs nothing.
// `onClosed` runs once the menu has closed either way (just before the chosen action); an empty list
// shows nothing and runs it at once.
//
//   showAcContextMenu(this, event->globalPos(), actionsOf(row), [this] { m_menuRow.reset(); });
#include "accounting/src/ui/kit/ac_row_action.h"

#include <QPoint>

#include <functional>
#include <vector>

class QWidget;

namespace oz::accounting {

void showAcContextMenu(QWidget *context, QPoint global, std::vector<AcRowAction> actions,
                       std::function<void()> onClosed = {});

} // namespace oz::accounting

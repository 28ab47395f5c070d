#pragma once
// The action areas toasts keep clear of: the button row of a sheet, a panel's action bar, a
// page's save bar, all at the bottom of the window where the toast sits. A toast that would
// come over a shown area is raised above it, so that its buttons stay in reach while it shows.
//
//   keepToastsClear(m_actionBar);
#include <QRect>

class QWidget;

namespace oz {

// Registers `area` for as long as it lives.
void keepToastsClear(QWidget *area);

// `toast` (in `overlay`'s coordinates), raised above every shown area it would cover.
[[nodiscard]] QRect clearOfActionAreas(const QWidget &overlay, QRect toast);

} // namespace oz

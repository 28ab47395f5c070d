#pragma once
// What the full pages of the projects feature are built from: the back arrow that closes the
// page it stands on, a centred column of a bounded width, and the scroll area of a page's body.
#include "components/screen_theme.h"

#include <QString>

class QScrollArea;
class QWidget;

namespace oz {

class RoleButton;

[[nodiscard]] RoleButton *pageBackButton(QWidget *page, const ScreenTheme &theme);
// `content` as wide as the room up to `maximumWidth`, centred in what is left.
[[nodiscard]] QWidget *pageCentred(QWidget *content, int maximumWidth);
// Scrolls `content` along `orientation` only, on the page's own ground.
[[nodiscard]] QScrollArea *pageScroll(const QString &name, QWidget *content, Qt::Orientation orientation = Qt::Vertical);

} // namespace oz

#pragma once
// The mark of the phone layout's drawer: a view inside it asks isInMobileDrawer to learn that
// it lies in the drawer that covers the page (the drawer header then offers "Back" instead of
// "Close"). Marking asks nothing of the views below to rebuild.
class QWidget;

namespace oz {

void markMobileDrawer(QWidget *drawer);
[[nodiscard]] bool isInMobileDrawer(const QWidget *view);

} // namespace oz

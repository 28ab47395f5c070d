#pragma once
// How a page takes part in the session's update check: it starts the check (none while a
// sign-out is under way) and, while it is on screen, opens the dialog for what the check found
// (an earlier check's finding too, when no page has shown it yet). The sign-in screen and the
// admin shell call it when they open.
#include <toolkit/state/ref.h>

class QWidget;

namespace oz {

void followUpdateCheck(const tk::Ref &ref, QWidget *page);

} // namespace oz

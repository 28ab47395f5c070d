#pragma once
// The parts of the books' shell a user sees, found as they stand in its window: the section's
// page stack of the desktop frame and the phone layout's shell (and, through painted_texts.h,
// the texts a bar paints).
#include "accounting/src/ui/shell/ac_phone_shell.h"
#include "tests/app/accounting/ui/kit/painted_texts.h"

#include <toolkit/navigation/navigator.h>

#include <QWidget>

namespace oz::accounting {

// The phone layout's shell, while the shell is that narrow.
inline AcPhoneShell *shownPhoneShell(const QWidget *shell)
{
    return shell->findChild<AcPhoneShell *>();
}

// The page stack of the section on show in the desktop frame; null while the phone layout shows.
inline tk::Navigator *shownSectionStack(const QWidget *shell)
{
    return shownPhoneShell(shell) ? nullptr : shell->findChild<tk::Navigator *>(QStringLiteral("acSectionStack"));
}

} // namespace oz::accounting

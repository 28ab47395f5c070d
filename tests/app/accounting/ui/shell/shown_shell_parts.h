#pragma once
// The parts of the books' shell a user sees, found as they stand in its window: the section's
// page stack of the desktop frame, the phone layout's shell, and the texts a bar paints.
#include "accounting/src/ui/shell/ac_phone_shell.h"

#include <toolkit/layout/painted_text_probe.h>
#include <toolkit/navigation/navigator.h>

#include <QStringList>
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

// The texts `widget` paints itself, as shown, as the painted-text probe hears them.
inline QStringList paintedTexts(QWidget *widget)
{
    QStringList shown;
    tk::PaintedTextProbe::listen([&shown, widget](const tk::PaintedTextProbe::Drawn &text) {
        if (text.surface == widget)
            shown.append(text.shown);
    });
    static_cast<void>(widget->grab());
    tk::PaintedTextProbe::listen({});
    return shown;
}

} // namespace oz::accounting

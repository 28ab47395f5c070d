#pragma once
// The phone stock list's CSV import, from its "Import CSV" buttons to the review: the dialog
// that explains the file, the file dialog, the reading and checking under a modal progress,
// the alert for a file refused as a whole (with "No Valid Materials" when a column is missing),
// the warnings for the rows left out, and, once they are closed, the review of the accepted
// rows, pushed over the list. Nothing is created before the review is confirmed.
#include "components/screen_theme.h"

#include <toolkit/state/ref.h>

class QWidget;

namespace oz {

class PhoneCsvImport final
{
public:
    PhoneCsvImport() = delete;

    // Opens the explanation dialog over `page`'s navigator; the import runs while `page` lives.
    static void showImportDialog(QWidget *page, tk::Ref ref, ScreenTheme theme);
};

} // namespace oz

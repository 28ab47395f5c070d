#pragma once
// The materials workspace's CSV import, from its "Import CSV" button to the toast that counts
// what the server created: the dialog that explains the file, the system's file dialog for
// one ".csv" file, the reading and checking of the file on a worker under a modal progress,
// the alert when the file is refused as a whole, the warnings for the rows left out (the
// import goes on behind them), one request for the accepted rows, a reload and the toast. A
// failed creation says why in an error toast; nothing was created, and the file can be
// imported again. The import keeps nothing between runs and ends quietly once the page is gone.
#include "components/screen_theme.h"

#include <toolkit/state/ref.h>

class QWidget;

namespace oz {

class DesktopCsvImport final
{
public:
    DesktopCsvImport() = delete;

    // Opens the import dialog over `page`'s navigator; the import runs while `page` lives.
    static void showImportDialog(QWidget *page, tk::Ref ref, ScreenTheme theme);
};

} // namespace oz

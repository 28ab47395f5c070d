// The one export of libozmira_print_preview (see print_preview_entry.h).
#include "runner/print_preview/print_preview_entry.h"

#include "runner/print_preview/pdf_preview_window.h"

#include <exception>

// Exceptions end here and do not cross the C interface: their text goes to `error`, which must not
// be null. On success `error` is left alone and the window frees itself when closed.
extern "C" bool ozmira_print_preview_show(const QString &path, QWidget *parent, QString *error)
{
    try {
        auto *window = new PdfPreviewWindow(path, parent);
        window->show();
        window->raise();
        window->activateWindow();
        return true;
    } catch (const std::exception &failure) {
        *error = QString::fromUtf8(failure.what());
        return false;
    }
}

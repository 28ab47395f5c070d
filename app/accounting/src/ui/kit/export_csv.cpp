/*
 * Asks for a path, writes the rows there and reports the outcome in a toast. Failures of the
 * dialog and of the write meet in one error text, so a single branch at the end reports both.
 */
#include "accounting/src/ui/kit/export_csv.h"

#include "accounting/src/domain/safe_file_name.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/whole_file.h"

#include <toolkit/channels/host_file_selector.h>
#include <toolkit/channels/platform_exception.h>

#include <QPointer>
#include <QWidget>

namespace oz::accounting {

QCoro::Task<> exportCsv(QWidget *context, QString fileName, std::vector<AcCsvRow> rows)
{
    // The page can be destroyed while the save dialog is open, so it is watched and tested again
    // before the toast.
    const QPointer<QWidget> page(context);
    fileName = safeFileName(std::move(fileName));
    if (!fileName.endsWith(QStringLiteral(".csv")))
        fileName += QStringLiteral(".csv");
    std::optional<QString> path;
    std::optional<QString> error;
    std::vector<tk::host::FileTypeGroup> types;
    types.push_back({.label = QStringLiteral("CSV"), .extensions = {QStringLiteral("csv")}});
    try {
        path = co_await tk::host::saveFilePath(fileName, std::move(types));
    } catch (const tk::PlatformException &failure) {
        error = failure.message();
    }
    // Neither a path nor an error means the user cancelled.
    if (!error && !path)
        co_return;
    // Comes before the page check, so a chosen file is still written when the page has gone.
    if (path)
        error = writeWholeFile(*path, acCsvBytes(rows));
    if (!page)
        co_return;
    if (error)
        showAcToast(page, QStringLiteral("Couldn't export: ") + *error, true);
    else
        showAcToast(page, QStringLiteral("Exported to ") + *path);
}

} // namespace oz::accounting

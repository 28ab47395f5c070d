#include "accounting/src/ui/kit/export_csv.h"

#include "accounting/src/ui/kit/ac_toast.h"

#include <toolkit/channels/host_file_selector.h>
#include <toolkit/channels/platform_exception.h>

#include <QPointer>
#include <QSaveFile>
#include <QWidget>

namespace oz::accounting {
namespace {

// Writes `bytes` to `path` whole or not at all; the system's message when it could not.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

QCoro::Task<> exportCsv(QWidget *context, QString fileName, std::vector<AcCsvRow> rows)
{
    const QPointer<QWidget> page(context);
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
    if (!error && !path)
        co_return;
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

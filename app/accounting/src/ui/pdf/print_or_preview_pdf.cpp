/*
 * Saves a PDF under an adjusted name in a folder of its own and asks the host to preview it. The
 * steps run in order: find the temporary folder, make the subfolder, write the file, then send its
 * path over the printing channel, so that the plug-in is called once the file is written. A failed
 * folder, a failed write and the plug-in's PlatformException all end as std::runtime_error through
 * fail.
 */
#include "accounting/src/ui/pdf/print_or_preview_pdf.h"

#include "accounting/src/domain/safe_file_name.h"
#include "accounting/src/ui/kit/whole_file.h"

#include <toolkit/channels/host_channels.h>
#include <toolkit/channels/host_folders.h>
#include <toolkit/channels/method_channel.h>

#include <QDir>

#include <stdexcept>

namespace oz::accounting {

namespace {

const QString kPrintFolder = QStringLiteral("ozmira-print");

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

QString printFileName(const QString &name)
{
    QString safe = safeFileName(name);
    // The case is ignored, so "Invoice.PDF" stays as it is while "Invoice" becomes "Invoice.pdf".
    if (!safe.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        safe += QStringLiteral(".pdf");
    return safe;
}

// Both parameters are taken by value, so they live in the coroutine across its waits.
QCoro::Task<> printOrPreviewPdf(QByteArray bytes, QString fileName)
{
    QCoro::Task<QString> temporary = tk::host::temporaryFolder();
    const QString temporaryPath = co_await temporary;
    const QDir folder(QDir(temporaryPath).filePath(kPrintFolder));
    if (!QDir().mkpath(folder.path()))
        fail(QStringLiteral("The folder %1 couldn't be created.").arg(QDir::toNativeSeparators(folder.path())));
    const QString path = folder.filePath(printFileName(fileName));
    if (const std::optional<QString> error = writeWholeFile(path, bytes))
        fail(QStringLiteral("%1 couldn't be written: %2").arg(QDir::toNativeSeparators(path), *error));
    const tk::MethodChannel printing(tk::host::kPrinting);
    tk::Json arguments{{"path", path.toStdString()}};
    try {
        QCoro::Task<tk::Json> preview = printing.invokeMethod(QStringLiteral("previewPdf"), std::move(arguments));
        co_await preview;
    } catch (const tk::PlatformException &failure) {
        fail(QStringLiteral("Couldn't open the PDF for printing: ") + failure.message());
    }
}

} // namespace oz::accounting

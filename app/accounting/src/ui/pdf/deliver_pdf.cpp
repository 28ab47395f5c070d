#include "accounting/src/ui/pdf/deliver_pdf.h"

#include "accounting/src/ui/kit/whole_file.h"
#include "accounting/src/ui/pdf/print_or_preview_pdf.h"

#include <toolkit/channels/host_file_selector.h>

#include <stdexcept>
#include <vector>

namespace oz::accounting {

QCoro::Task<> deliverPdf(QByteArray bytes, QString name, std::shared_ptr<std::optional<QString>> path, bool save)
{
    if (!save) {
        co_await printOrPreviewPdf(std::move(bytes), std::move(name));
        co_return;
    }
    std::vector<tk::host::FileTypeGroup> types;
    types.push_back({.label = QStringLiteral("PDF"), .extensions = {QStringLiteral("pdf")}});
    // A number may hold slashes ("INV/2026/7"): they are part of the document's name, which the
    // dialog would otherwise take for folders and keep only the last part of.
    *path = co_await tk::host::saveFilePath(printFileName(name), std::move(types));
    if (!*path)
        co_return;
    if (const std::optional<QString> failure = writeWholeFile(**path, bytes))
        throw std::runtime_error(failure->toStdString());
}

} // namespace oz::accounting

/*
 * Collects the pages of a supplier's invoice and has them scanned, as coroutines tied to one
 * context widget. On the computer the chosen files go straight to readScanPages, whose scan is the
 * answer. On a phone the user first picks a source, that source's pages are gathered,
 * sendScanPages passes them on, and the scan is answered only if the user wants to see it here. An
 * empty optional means there is nothing to open: the user backed out, no page was left, or a step
 * gave no result.
 */
#include "accounting/src/ui/screens/documents/bill_scan_flow.h"
#include "accounting/src/ui/screens/documents/scan_progress_dialog.h"
#include "accounting/src/ui/screens/documents/sent_dialog.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "components/phone_kit/adaptive_options.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/channels/host_camera.h>

#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace oz::accounting {
namespace {

enum class PageSource { camera, library, file };

// A photo of the phone, named after its place in the scan.
std::optional<ScanUpload> phonePageOf(const QString &path, int number)
{
    QFile file(path);
    // A photo that can't be opened gives no page. The callers skip it and number by the pages
    // kept, so the next readable photo takes its number.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The type comes from the file name; a name that tells none is sent as a JPEG.
    return ScanUpload{.name = QStringLiteral("Page ") + QString::number(number),
                      .mimeType = ScanUpload::mimeTypeFor(QFileInfo(path).fileName()).value_or(QStringLiteral("image/jpeg")),
                      .data = file.readAll()};
}

// Gives "1 page taken", "2 pages taken" and, when the first photo could not be read, "0 pages
// taken".
QString takenPagesTitle(int pages)
{
    return QString::number(pages) + QStringLiteral(" page") + (pages == 1 ? QString() : QStringLiteral("s")) +
           QStringLiteral(" taken");
}

// Takes one photo at a time and asks after each whether another follows. Three things end it:
// backing out of the camera, choosing "Scan now", or reaching kScanMaxPhonePages.
QCoro::Task<std::vector<ScanUpload>> photographPages(QWidget *context)
{
    const QPointer<QWidget> alive(context);
    std::vector<ScanUpload> pages;
    while (int(pages.size()) < kScanMaxPhonePages) {
        const std::optional<QString> photo = co_await tk::guarded(context, tk::host::takePhoto());
        // Backing out keeps the pages taken so far. At the very first photo that is an empty list,
        // which scanInvoiceToComputer treats as nothing to scan.
        if (!photo)
            break;
        if (std::optional<ScanUpload> page = phonePageOf(*photo, int(pages.size()) + 1))
            pages.push_back(std::move(*page));
        // The question below needs a live widget to open on.
        if (!alive)
            throw tk::ContextDestroyed{};
        // The last allowed page ends the scan at once. The loop condition alone would stop only
        // after asking for a page that could not be added.
        if (int(pages.size()) == kScanMaxPhonePages)
            break;
        tk::Future<bool> asking = confirmAc(context, {.title = takenPagesTitle(int(pages.size())),
                                                      .message = QStringLiteral("Photograph another page of this invoice?"),
                                                      .confirmLabel = QStringLiteral("Add a page"),
                                                      .cancelLabel = QStringLiteral("Scan now")});
        const bool another = co_await tk::guarded(context, std::move(asking));
        if (!another)
            break;
    }
    co_return pages;
}

QCoro::Task<std::vector<ScanUpload>> pickLibraryPages(QWidget *context)
{
    const QStringList images = co_await tk::guarded(context, tk::host::pickImages());
    std::vector<ScanUpload> pages;
    for (const QString &image : images) {
        // The limit counts pages kept, not images picked: with 12 picked and the third unreadable,
        // images 1 to 11 give the ten pages.
        if (int(pages.size()) == kScanMaxPhonePages)
            break;
        if (std::optional<ScanUpload> page = phonePageOf(image, int(pages.size()) + 1))
            pages.push_back(std::move(*page));
    }
    co_return pages;
}

// The phone's files: any of another type, or that can't be read, is left out without a word.
QCoro::Task<std::vector<ScanUpload>> pickFilePages(QWidget *context)
{
    // Built before the await: a braced list inside a co_await expression trips the compiler.
    QCoro::Task<QStringList> choosing = tk::host::openFilePaths(std::vector{invoiceFileTypes()});
    const QStringList paths = co_await tk::guarded(context, std::move(choosing));
    std::vector<ScanUpload> pages;
    // The page limit of the camera and the library is not applied here. When every file is refused
    // the answer is an empty list.
    for (const QString &path : paths) {
        try {
            pages.push_back(ScanUpload::fromFile(path));
        } catch (const AccountingException &) {
        }
    }
    co_return pages;
}

} // namespace

tk::host::FileTypeGroup invoiceFileTypes()
{
    return {.label = QStringLiteral("Invoice (PDF or photos)"),
            .extensions = {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                           QStringLiteral("webp")}};
}

QCoro::Task<std::optional<BillScan>> pickAndScanInvoice(QWidget *context)
{
    // Built before the await: a braced list inside a co_await expression trips the compiler.
    QCoro::Task<QStringList> choosing = tk::host::openFilePaths(std::vector{invoiceFileTypes()});
    const QStringList paths = co_await tk::guarded(context, std::move(choosing));
    // No file chosen ends the flow quietly, without a message.
    if (paths.isEmpty())
        co_return std::nullopt;
    std::vector<ScanUpload> uploads;
    for (const QString &path : paths) {
        try {
            uploads.push_back(ScanUpload::fromFile(path));
        } catch (const AccountingException &refused) {
            // One file the server can't take holds back the whole batch: the user chooses again.
            showAcToast(context, refused.message(), true);
            co_return std::nullopt;
        }
    }
    co_return co_await tk::guarded(context, readScanPages(context, std::move(uploads)));
}

// An empty optional and an empty list differ: the first says no source was chosen, the second that
// the chosen source gave no page.
QCoro::Task<std::optional<std::vector<ScanUpload>>> pickPagesOnPhone(QWidget *context)
{
    std::vector<SheetOption<PageSource>> sources{
        {.value = PageSource::camera, .label = QStringLiteral("Take photos"), .icon = QStringLiteral("📷")},
        {.value = PageSource::library, .label = QStringLiteral("Choose from photos"), .icon = QStringLiteral("🖼")},
        {.value = PageSource::file, .label = QStringLiteral("Choose a PDF or file"), .icon = QStringLiteral("🗎")}};
    tk::Future<std::optional<PageSource>> choosing =
        showAdaptiveOptions<PageSource>(context, std::move(sources), QStringLiteral("Scan purchase invoice"));
    const std::optional<PageSource> source = co_await tk::guarded(context, std::move(choosing));
    if (!source)
        co_return std::nullopt;
    switch (*source) {
    case PageSource::camera:
        co_return co_await photographPages(context);
    case PageSource::library:
        co_return co_await pickLibraryPages(context);
    case PageSource::file:
        co_return co_await pickFilePages(context);
    }
    // Each source returns from its case, so this is reached only by a value outside the enum.
    co_return std::nullopt;
}

QCoro::Task<std::optional<BillScan>> scanInvoiceToComputer(QWidget *context)
{
    const std::optional<std::vector<ScanUpload>> pages = co_await tk::guarded(context, pickPagesOnPhone(context));
    // Both kinds of nothing end here, before anything is sent: the dismissed choice and the source
    // without pages.
    if (!pages || pages->empty())
        co_return std::nullopt;
    const std::optional<SentScan> sent = co_await tk::guarded(context, sendScanPages(context, *pages));
    if (!sent)
        co_return std::nullopt;
    // The pages have been sent by now, so declining to review here only means that this device
    // opens no editor.
    const bool reviewHere = co_await tk::guarded(context, showSentDialog(context, sent->delivered));
    if (!reviewHere)
        co_return std::nullopt;
    co_return sent->scan;
}

} // namespace oz::accounting

#include "accounting/src/ui/screens/documents/pending_screens.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"

#include "accounting/src/ui/kit/ac_routes.h"
#include "components/screen_placeholder.h"

namespace oz::accounting {
namespace {

void pushPending(const QWidget *context, const QString &title)
{
    (void)pushAcPage(context, new ScreenPlaceholder(title, ScreenTheme::current()));
}

} // namespace

void openNewDocument(const QWidget *context, DocumentKind kind)
{
    openNewDocument(context, DocumentEditorArgs{.kind = kind});
}

QWidget *documentEditorPage(tk::Ref ref, DocumentKind kind, const QString &id)
{
    return new DocumentEditorScreen(std::move(ref), {.kind = kind, .documentId = id});
}

QWidget *scannedBillEditorPage(tk::Ref ref, const BillScan &scan)
{
    return new DocumentEditorScreen(std::move(ref), {.kind = DocumentKind::bill, .scan = scan});
}

QCoro::Task<std::optional<BillScan>> pickAndScanInvoice(QWidget *context)
{
    pushPending(context, QStringLiteral("Scan supplier invoice"));
    co_return std::nullopt;
}

} // namespace oz::accounting

#include "accounting/src/ui/screens/documents/pending_screens.h"

#include "accounting/src/data/schema/contact.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "components/screen_placeholder.h"

namespace oz::accounting {
namespace {

QWidget *pendingPage(const QString &title)
{
    return new ScreenPlaceholder(title, ScreenTheme::current());
}

void pushPending(const QWidget *context, const QString &title)
{
    (void)pushAcPage(context, pendingPage(title));
}

} // namespace

void openNewDocument(const QWidget *context, DocumentKind kind)
{
    pushPending(context, QStringLiteral("New ") + QString(label(kind)).toLower());
}

QWidget *documentEditorPage(tk::Ref, DocumentKind kind, const QString &id)
{
    QWidget *page = pendingPage(QStringLiteral("Edit draft ") + QString(label(kind)).toLower());
    page->setProperty("documentId", id);
    return page;
}

QWidget *scannedBillEditorPage(tk::Ref, const BillScan &)
{
    return pendingPage(QStringLiteral("Review scanned bill"));
}

QCoro::Task<std::optional<BillScan>> pickAndScanInvoice(QWidget *context)
{
    pushPending(context, QStringLiteral("Scan supplier invoice"));
    co_return std::nullopt;
}

QWidget *contactDetailPage(tk::Ref, const QString &)
{
    return pendingPage(QStringLiteral("Contact"));
}

void showJournalEntry(const QWidget *context, const QString &)
{
    pushPending(context, QStringLiteral("Journal entry"));
}

} // namespace oz::accounting

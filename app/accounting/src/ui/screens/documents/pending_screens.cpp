/*
 * Opens the document editor in its three forms by filling in different fields of its arguments:
 * the kind alone for a new document, an id for a draft, a scan for a bill.
 */
#include "accounting/src/ui/screens/documents/pending_screens.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"


namespace oz::accounting {

void openNewDocument(const QWidget *context, DocumentKind kind)
{
    // Picks the overload that takes DocumentEditorArgs, so this is not a call to itself.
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

} // namespace oz::accounting

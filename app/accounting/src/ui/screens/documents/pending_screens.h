#pragma once
// Where the documents pages open their editor, for a new document, a draft or a scanned bill.
// Pages of other sections (a contact's, a journal entry) open through the module's links.
#include "accounting/src/data/enums.h"
#include "accounting/src/domain/bill_scan.h"

#include <toolkit/state/ref.h>

class QWidget;

namespace oz::accounting {

// The editor of a new document of `kind`, pushed over `context`.
void openNewDocument(const QWidget *context, DocumentKind kind);
// The editor of the draft `id`, as a page to push or to replace the document's page with.
[[nodiscard]] QWidget *documentEditorPage(tk::Ref ref, DocumentKind kind, const QString &id);
// The editor of a new bill filled in from `scan`.
[[nodiscard]] QWidget *scannedBillEditorPage(tk::Ref ref, const BillScan &scan);

} // namespace oz::accounting

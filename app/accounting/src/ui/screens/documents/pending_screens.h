#pragma once
// Where the documents pages open their editor and the bill scan. A target still to be built opens
// a placeholder page under its title; the change that builds one replaces its function here.
// Pages of other sections (a contact's, a journal entry) open through the module's links.
#include "accounting/src/data/enums.h"
#include "accounting/src/services/bill_scan.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace oz::accounting {

// The editor of a new document of `kind`, pushed over `context`.
void openNewDocument(const QWidget *context, DocumentKind kind);
// The editor of the draft `id`, as a page to push or to replace the document's page with.
[[nodiscard]] QWidget *documentEditorPage(tk::Ref ref, DocumentKind kind, const QString &id);
// The editor of a new bill filled in from `scan`.
[[nodiscard]] QWidget *scannedBillEditorPage(tk::Ref ref, const BillScan &scan);
// The reading of a supplier's bill chosen from the computer; none when there is none to review.
[[nodiscard]] QCoro::Task<std::optional<BillScan>> pickAndScanInvoice(QWidget *context);

} // namespace oz::accounting

#pragma once
// What the trade document editor asks of the books: the settings and the draft it opens on, the
// account and tax code a new line of a sale or a purchase starts with, the bank account a cash
// sale or an expense is paid through unless one is chosen, and the save (as a draft, or posted).
// A save has a pure refusal (DocumentDraft::validate()), checked again by the intent, which then
// throws it as an AccountingException. Pages run the intents through runGuarded; this header
// also brings the records they show.
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/domain/document_bundle.h"
#include "accounting/src/domain/editor_draft.h"
#include "accounting/src/services/bill_scan.h"
#include "accounting/src/services/document_input.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace oz::accounting {

struct DocumentEditorStart {
    BookSettings settings;
    std::optional<DocumentBundle> bundle; // the draft being edited
};
// The settings, then the draft `documentId` names, if any.
[[nodiscard]] QCoro::Task<DocumentEditorStart> loadDocumentEditor(tk::Ref ref, std::optional<QString> documentId);

struct DocumentLineDefaults {
    QString accountId;
    std::optional<QString> taxCodeId; // the account's default code
};
// The default purchases account for a purchase, else the default sales account, then the chart
// to find its tax code in.
[[nodiscard]] QCoro::Task<DocumentLineDefaults> documentLineDefaults(tk::Ref ref, bool purchase);

[[nodiscard]] QCoro::Task<QString> defaultBankAccountId(tk::Ref ref);

// The editor's draft beside the document as it opened. validate() is the save's refusal:
// "Every line needs an account." while a line has none.
using DocumentDraft = EditorDraft<DocumentInput>;
[[nodiscard]] std::optional<QString> draftRefusal(const DocumentInput &document);
// The saved document's id: kept as a draft, or posted to the ledger.
[[nodiscard]] QCoro::Task<QString> saveDocumentDraft(tk::Ref ref, DocumentInput document);
[[nodiscard]] QCoro::Task<QString> saveAndPostDocument(tk::Ref ref, DocumentInput document);

} // namespace oz::accounting

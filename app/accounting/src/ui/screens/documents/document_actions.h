#pragma once
// What can be done to one trade document, from a row of the lists and from its own page: open
// it, post, void, duplicate or delete a draft, take a payment or refund, apply a credit, print
// it or save it as a PDF. Every server call runs through runGuarded; a press on an action that
// is still running for the same document is ignored, so a double click makes one copy.
//
//   table options: .onTap = [this](const TradeDocument &d) { openDocument(this, d.id); },
//                  .actions = [this](const TradeDocument &d) { return documentActions(this, m_ref, d); }
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/intents/document_intents.h"
#include "accounting/src/ui/kit/ac_row_action.h"
#include "accounting/src/ui/screens/trade/trade_button.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <any>
#include <functional>
#include <vector>

class QWidget;

namespace oz::accounting {

// Pushes the page of document `id` over `context`, inside the module `context` is shown in.
tk::Future<std::any> openDocument(const QWidget *context, const QString &id);

// Open (awaiting payment or part paid) and neither an expense nor money received.
[[nodiscard]] bool canTakePayment(const TradeDocument &document);
// "Record refund" for a credit, else "Record payment".
[[nodiscard]] QString paymentActionLabel(DocumentKind kind);

// A draft's six entries, or the entries of a posted document by its status.
[[nodiscard]] std::vector<AcRowAction> documentActions(QWidget *context, tk::Ref ref, const TradeDocument &document);

// The steps behind the entries; each ends quietly once `context` is gone.
// True when posted.
QCoro::Task<bool> postDocument(QWidget *context, tk::Ref ref, TradeDocument document);
// Asks first, with the document's issue date.
QCoro::Task<> voidDocument(QWidget *context, tk::Ref ref, TradeDocument document);
// Then pushes the editor of the copy.
QCoro::Task<> duplicateDocument(QWidget *context, tk::Ref ref, TradeDocument document);
// Asks first; true when the draft was deleted.
QCoro::Task<bool> deleteDraft(QWidget *context, tk::Ref ref, TradeDocument document);
// Prints (`save` false) or saves the document's PDF, named by its number or "draft".
QCoro::Task<> documentPdf(QWidget *context, tk::Ref ref, DocumentBundle bundle, BookSettings settings, bool save);

// "Open", "Edit", ... "Void document…": the labels of the entries.
namespace document_action {
using namespace trade_action;
inline const QString post = QStringLiteral("Approve & post");
inline const QString deleteDraft = QStringLiteral("Delete draft");
inline const QString applyCredit = QStringLiteral("Apply credit");
inline const QString duplicate = QStringLiteral("Duplicate as new draft");
inline const QString viewJournal = QStringLiteral("View journal entry");
inline const QString voidDocument = QStringLiteral("Void document…");
} // namespace document_action

} // namespace oz::accounting

#pragma once
// What can be done to one quote, from a row of the quotes list and from the quote's own page:
// open or edit it, accept, decline or reopen it, turn it into an invoice, revise or duplicate
// it, print it or save it as a PDF, delete it. Every server call runs through runGuarded; from
// the list new pages are pushed, from the quote's page a revision, a copy or the editor take
// that page's place.
//
//   table options: .onTap = [this](const Quote &q) { openQuote(this, q.id); },
//                  .actions = [this](const Quote &q) { return quoteActions(this, m_ref, q, invoiceOf(q, m_documents)); }
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/intents/quote_intents.h"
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

// Pushes the page of quote `id` over `context`, inside the module `context` is shown in.
tk::Future<std::any> openQuote(const QWidget *context, const QString &id);

// "View invoice INV-7", or "View invoice (draft)" before the invoice has a number.
[[nodiscard]] QString viewInvoiceLabel(const TradeDocument &invoice);

// The row menu: twelve entries by the stored status without an invoice, or the short list of
// open, view invoice, print, save and duplicate once an invoice exists, whatever its status.
[[nodiscard]] std::vector<AcRowAction> quoteActions(QWidget *context, tk::Ref ref, const Quote &quote,
                                                    const TradeDocument *invoice);

// The buttons over the quote's own page, left to right: "More", "Print", "Edit", "Mark
// accepted" and "Create invoice"; or "More", "Print" and "View invoice" once invoiced.
// `closePage` runs once the quote was deleted from there.
[[nodiscard]] std::vector<QWidget *> quoteViewActions(QWidget *context, tk::Ref ref, const QuoteBundle &bundle,
                                                      std::function<void()> closePage);

// The steps behind the entries; each ends quietly once `context` is gone. `replace` puts the
// page a step opens in place of the page `context` is on.
// Asks first; true when deleted.
QCoro::Task<bool> deleteQuote(QWidget *context, tk::Ref ref, Quote quote);
QCoro::Task<bool> setQuoteStatus(QWidget *context, tk::Ref ref, Quote quote, QuoteStatus status, QString success);
QCoro::Task<> createInvoiceFromQuote(QWidget *context, tk::Ref ref, Quote quote);
QCoro::Task<> newQuoteRevision(QWidget *context, tk::Ref ref, Quote quote, bool replace = false);
QCoro::Task<> duplicateQuote(QWidget *context, tk::Ref ref, Quote quote, bool replace = false);
// Reads the book settings, then the logo, then prints (`save` false) or saves "<number>.pdf".
QCoro::Task<> quotePdf(QWidget *context, tk::Ref ref, QuoteBundle bundle, bool save);

namespace quote_action {
using namespace trade_action;
inline const QString createInvoice = QStringLiteral("Create invoice");
inline const QString markAccepted = QStringLiteral("Mark accepted");
inline const QString markNotAccepted = QStringLiteral("Mark not accepted");
inline const QString reopen = QStringLiteral("Reopen");
inline const QString markDeclined = QStringLiteral("Mark declined");
inline const QString newRevision = QStringLiteral("New revision");
inline const QString duplicate = QStringLiteral("Duplicate as new quote");
inline const QString deleteQuote = QStringLiteral("Delete quote…");
} // namespace quote_action

} // namespace oz::accounting

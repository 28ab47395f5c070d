#pragma once
// What the tax pages ask of the books: file a period's return, record its payment or refund,
// and save a tax code. Each is one coroutine on the scope's books that a dialog runs through
// runGuarded. The header brings the records the tax views show (periods, returns, their
// lines and transactions, the tax code a dialog saves).
#include "accounting/src/data/date_span.h"
#include "accounting/src/services/chart_service.h"
#include "accounting/src/services/tax_service.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>

namespace oz::accounting {

// Files the return of `span`, with the submission reference when there is one.
[[nodiscard]] QCoro::Task<> fileTaxReturn(tk::Ref ref, DateSpan span, std::optional<QString> reference);
// Records the settlement of a filed return from (or into) the bank or cash account on `date`.
[[nodiscard]] QCoro::Task<> recordTaxPayment(tk::Ref ref, QString returnId, QString accountId, QDate date);
// Saves the tax code; one without an id is created.
[[nodiscard]] QCoro::Task<> saveTaxCode(tk::Ref ref, TaxCodeInput input);

} // namespace oz::accounting

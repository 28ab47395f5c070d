#pragma once
// The tax returns of the books: the periods with their due dates and filed returns, the taxed
// postings of a period, the return the server prepares for the book's regime, filing it and
// recording its payment. The server works out periods and boxes and posts the filing; nothing
// is computed here but whether a period has ended or is overdue.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/tax_return.h"
#include "accounting/src/domain/tax_period.h"
#include "accounting/src/domain/tax_period_status.h"
#include "accounting/src/domain/tax_transaction.h"
#include "accounting/src/domain/vat_return_result.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

class TaxService final
{
public:
    explicit TaxService(BooksApi &api) : m_api(api) {}

    // The current period and `back` periods before it, in the server's order.
    [[nodiscard]] QCoro::Task<std::vector<TaxPeriod>> periods(int back = 7) const;
    [[nodiscard]] QCoro::Task<std::vector<TaxTransaction>> transactions(DateSpan span) const;
    [[nodiscard]] QCoro::Task<VatReturnResult> prepare(DateSpan span) const;
    // Files the period's return under the filing reference the user typed (none: null); the
    // filed return.
    [[nodiscard]] QCoro::Task<TaxReturn> file(DateSpan span, std::optional<QString> reference) const;
    [[nodiscard]] QCoro::Task<> recordPayment(QString returnId, QString bankAccountId, QDate date) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting

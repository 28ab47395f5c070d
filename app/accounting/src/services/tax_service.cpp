/*
 * Sends each tax request to the server through BooksApi and turns the answers into domain values.
 * Every method pairs a call name with its JSON parameters, and those that return data also pass
 * the function that decodes the result. The service holds no state but the reference to the api,
 * which must outlive it.
 */
#include "accounting/src/services/tax_service.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_args.h"

namespace oz::accounting {

QCoro::Task<std::vector<TaxPeriod>> TaxService::periods(int back) const
{
    return m_api.call(QStringLiteral("tax.periods"), {{"back", back}}, [](const tk::JsonNode &result) {
        return recordsOf(result, "tax periods", &TaxPeriod::fromJson);
    });
}

QCoro::Task<std::vector<TaxTransaction>> TaxService::transactions(DateSpan span) const
{
    return m_api.call(QStringLiteral("tax.transactions"), spanParameters(span), [](const tk::JsonNode &result) {
        return recordsOf(result, "tax transactions", &TaxTransaction::fromJson);
    });
}

QCoro::Task<VatReturnResult> TaxService::prepare(DateSpan span) const
{
    return m_api.call(QStringLiteral("tax.prepare"), spanParameters(span), &VatReturnResult::fromJson);
}

QCoro::Task<TaxReturn> TaxService::file(DateSpan span, std::optional<QString> reference) const
{
    // The "reference" key is sent even when the user typed none, so the optional goes through
    // optTextArg instead of being left out.
    tk::Json parameters = {{"span", spanArg(span)}, {"reference", optTextArg(reference)}};
    return m_api.call(QStringLiteral("tax.file"), std::move(parameters), &rowOf<TaxReturn>);
}

QCoro::Task<> TaxService::recordPayment(QString returnId, QString bankAccountId, QDate date) const
{
    tk::Json parameters = {
        {"returnId", returnId.toStdString()},
        {"bankAccountId", bankAccountId.toStdString()},
        {"date", dayKey(date)},
    };
    // Awaited here instead of returned, since there is no result to decode; a failed call surfaces
    // to whoever awaits this task.
    auto calling = m_api.call(QStringLiteral("tax.recordPayment"), std::move(parameters));
    co_await calling;
}

} // namespace oz::accounting

/*
 * Lists, saves and deletes accounts and tax codes through the books client. Lists are decoded row
 * by row into schema types; a save sends every field of its input, not just the changed ones, and
 * yields the record's id.
 */
#include "accounting/src/services/chart_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/services/books_call.h"

namespace oz::accounting {

QCoro::Task<std::vector<Account>> ChartService::accounts() const
{
    return m_api.call(QStringLiteral("chart.accounts"), tk::Json::object(), &rowsOf<Account>);
}

QCoro::Task<std::vector<TaxCode>> ChartService::taxCodes() const
{
    return m_api.call(QStringLiteral("chart.taxCodes"), tk::Json::object(), &rowsOf<TaxCode>);
}

QCoro::Task<QString> ChartService::saveAccount(AccountInput account) const
{
    // One operation both creates and changes, told apart by the id, so a caller changing an
    // account must fill it in. The subtype travels as its name, not as the enumerator's number.
    tk::Json parameters = {
        {"id", optTextArg(account.id)},
        {"code", account.code.toStdString()},
        {"name", account.name.toStdString()},
        {"subtype", std::string(nameOf(account.subtype))},
        {"description", optTextArg(account.description)},
        {"defaultTaxCodeId", optTextArg(account.defaultTaxCodeId)},
        {"isActive", account.isActive},
    };
    return callForText(m_api, QStringLiteral("chart.saveAccount"), std::move(parameters));
}

QCoro::Task<> ChartService::deleteAccount(QString id) const
{
    auto calling = m_api.call(QStringLiteral("chart.deleteAccount"), {{"id", id.toStdString()}});
    // The reply is dropped; awaiting is what passes a refused deletion on to the caller.
    co_await calling;
}

QCoro::Task<QString> ChartService::saveTaxCode(TaxCodeInput taxCode) const
{
    // The rate goes out in percent as entered, so 10 means ten percent.
    tk::Json parameters = {
        {"id", optTextArg(taxCode.id)},
        {"code", taxCode.code.toStdString()},
        {"name", taxCode.name.toStdString()},
        {"rate", taxCode.rate},
        {"category", std::string(nameOf(taxCode.category))},
        {"isActive", taxCode.isActive},
    };
    return callForText(m_api, QStringLiteral("chart.saveTaxCode"), std::move(parameters));
}

} // namespace oz::accounting
